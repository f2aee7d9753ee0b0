#include "game/interaction/DragEvent.h"

DragEvent::Token DragEvent::Subscribe(std::function<void(float)> subscriber) {
    Token token = next_++;
    Editable().push_back({token, std::move(subscriber)});
    return token;
}

void DragEvent::Unsubscribe(Token token) {
    std::erase_if(Editable(), [token](const Entry& e) { return e.token == token; });
}

std::vector<DragEvent::Entry>& DragEvent::Editable() {
    if (subscribers_.use_count() > 1) subscribers_ = std::make_shared<std::vector<Entry>>(*subscribers_);
    return *subscribers_;
}

void DragEvent::Invoke(float distance) const {
    // Subscribers may change the list while being called; this raise keeps the one it began with.
    const std::shared_ptr<const std::vector<Entry>> current = subscribers_;
    for (const Entry& e : *current) e.call(distance);
}
