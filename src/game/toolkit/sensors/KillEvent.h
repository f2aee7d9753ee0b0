#pragma once
// KillEvent: the code-subscribed event of a kill area, carrying the loose body it switched off.
// Subscribers are called in subscription order; one added or removed while it is raised takes
// effect from the next raise.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Rigidbody2D;
}

class KillEvent {
public:
    using Token = uint64_t;

    Token Subscribe(std::function<void(engine::Rigidbody2D&)> subscriber);  // returns the token to unsubscribe with
    void Unsubscribe(Token token);                                         // unknown tokens are ignored
    void Invoke(engine::Rigidbody2D& body) const;                          // calls every subscriber in order

private:
    struct Entry {
        Token token;
        std::function<void(engine::Rigidbody2D&)> call;
    };
    std::vector<Entry> subscribers_;
    Token next_ = 1;
};
