#pragma once
// Gen: the system's own parameterless event. Subscribers are called in subscription order when
// the owner raises it; a subscriber added or removed while it is raised takes effect from the
// next raise.
#include <cstdint>
#include <functional>
#include <vector>

class Gen {
public:
    using Token = uint64_t;

    Token Subscribe(std::function<void()> subscriber);  // returns the token to unsubscribe with
    void Unsubscribe(Token token);                      // unknown tokens are ignored
    void Invoke() const;                                // calls every subscriber in order
    bool HasSubscribers() const { return !subscribers_.empty(); }
    size_t SubscriberCount() const { return subscribers_.size(); }
    void Clear() { subscribers_.clear(); }

private:
    struct Entry {
        Token token;
        std::function<void()> call;
    };
    std::vector<Entry> subscribers_;
    Token next_ = 1;
};
