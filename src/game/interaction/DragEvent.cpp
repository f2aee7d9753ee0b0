#include "game/interaction/DragEvent.h"

DragEvent::Token DragEvent::Subscribe(std::function<void(float)> subscriber) {
    Token token = next_++;
    subscribers_.push_back({token, std::move(subscriber)});
    return token;
}

void DragEvent::Unsubscribe(Token token) {
    std::erase_if(subscribers_, [token](const Entry& e) { return e.token == token; });
}

void DragEvent::Invoke(float distance) const {
    // A copy, so subscribers may change the list while being called.
    std::vector<Entry> current = subscribers_;
    for (const Entry& e : current) e.call(distance);
}
