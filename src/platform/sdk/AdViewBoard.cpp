#include "platform/sdk/AdViewBoard.h"

namespace engine {

AdView& AdViewBoard::Place(const std::string& key, AdViewSize size, AdPosition position) {
    AdView& view = views_[key];
    view = AdView{};
    view.key = key;
    view.size = size;
    view.position = position;
    return view;
}

AdView* AdViewBoard::Find(const std::string& key) {
    auto it = views_.find(key);
    return it == views_.end() ? nullptr : &it->second;
}

void AdViewBoard::Remove(const std::string& key) { views_.erase(key); }

void AdViewBoard::Collapse(const std::string& key) {
    AdView* view = Find(key);
    if (!view || !view->expanded) return;
    view->expanded = false;
    if (auto collapsed = view->collapsed) collapsed();  // a copy: the handler may remove the view
}

std::vector<const AdView*> AdViewBoard::Drawn() const {
    std::vector<const AdView*> drawn;
    for (const auto& [key, view] : views_)
        if (view.visible && !view.network.empty()) drawn.push_back(&view);
    return drawn;
}

}  // namespace engine
