#include "foundation/Gen.h"

#include <algorithm>

Gen::Token Gen::Subscribe(std::function<void()> subscriber) {
    Token token = next_++;
    subscribers_.push_back({token, std::move(subscriber)});
    return token;
}

void Gen::Unsubscribe(Token token) {
    std::erase_if(subscribers_, [token](const Entry& e) { return e.token == token; });
}

void Gen::Invoke() const {
    // A copy, so subscribers may change the list while being called.
    std::vector<Entry> current = subscribers_;
    for (const Entry& e : current) e.call();
}
