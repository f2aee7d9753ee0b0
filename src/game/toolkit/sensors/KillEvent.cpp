#include "game/toolkit/sensors/KillEvent.h"

#include <algorithm>

KillEvent::Token KillEvent::Subscribe(std::function<void(engine::Rigidbody2D&)> subscriber) {
    subscribers_.push_back({next_, std::move(subscriber)});
    return next_++;
}

void KillEvent::Unsubscribe(Token token) {
    std::erase_if(subscribers_, [token](const Entry& e) { return e.token == token; });
}

void KillEvent::Invoke(engine::Rigidbody2D& body) const {
    // A copy, so that subscribers may change the list while they run.
    const std::vector<Entry> current = subscribers_;
    for (const Entry& e : current) e.call(body);
}
