#pragma once
// DragEvent: the drag controller's per-step event, carrying the stretch between the finger and
// the grab point. Subscribers are called in subscription order; one added or removed while it
// is raised takes effect from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DragEvent {
public:
    using Token = uint64_t;

    Token Subscribe(std::function<void(float distance)> subscriber);  // returns the token to unsubscribe with
    void Unsubscribe(Token token);                                   // unknown tokens are ignored
    void Invoke(float distance) const;                               // calls every subscriber in order
    bool HasSubscribers() const { return !subscribers_->empty(); }

private:
    struct Entry {
        Token token;
        std::function<void(float)> call;
    };
    // A raise holds the list it started with, without copying it; a held list is copied before it changes.
    std::vector<Entry>& Editable();
    std::shared_ptr<std::vector<Entry>> subscribers_ = std::make_shared<std::vector<Entry>>();
    Token next_ = 1;
};
