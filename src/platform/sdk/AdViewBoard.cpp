/*
 * Keeps the simulated advert views by key and works out which of them are drawn. Changes that can
 * bring a view on screen go through Change, which stamps it from a rising counter; Drawn uses the
 * stamps to choose the bottom view and to order the list. Press and collapse handlers are stored
 * with the view and run from Click and Collapse.
 */
#include "platform/sdk/AdViewBoard.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

namespace {

bool AtBottomEdge(AdPosition position) {
    return position == AdPosition::BottomLeft || position == AdPosition::BottomCenter || position == AdPosition::BottomRight;
}

bool OnScreen(const AdView& view) { return view.visible && view.creative.has_value(); }

}  // namespace

void AdViewBoard::Place(const std::string& key, AdViewSize size, AdPosition position) {
    AdView& view = views_[key];
    // Placing a key again starts afresh: the old content, handlers and stamp are dropped, while
    // the entry keeps its address in the map.
    view = AdView{};
    view.key = key;
    view.size = size;
    view.position = position;
}

const AdView* AdViewBoard::Find(const std::string& key) const {
    auto it = views_.find(key);
    return it == views_.end() ? nullptr : &it->second;
}

AdView* AdViewBoard::Mutable(const std::string& key) {
    auto it = views_.find(key);
    return it == views_.end() ? nullptr : &it->second;
}

void AdViewBoard::Change(const std::string& key, const std::function<void(AdView&)>& change) {
    AdView* view = Mutable(key);
    if (!view) return;
    // Only the step from off screen to on screen takes a new stamp. Filling a view already shown
    // keeps its number, while hiding and showing it again moves it to the top.
    const bool wasOnScreen = OnScreen(*view);
    change(*view);
    if (!wasOnScreen && OnScreen(*view)) view->appeared = ++appearances_;
}

void AdViewBoard::Remove(const std::string& key) { views_.erase(key); }

void AdViewBoard::SetVisible(const std::string& key, bool visible) {
    Change(key, [visible](AdView& view) { view.visible = visible; });
}

void AdViewBoard::SetBackground(const std::string& key, Color background) {
    if (AdView* view = Mutable(key)) view->background = background;
}

void AdViewBoard::Fill(const std::string& key, AdCreative creative, std::function<void()> clicked) {
    Change(key, [&](AdView& view) {
        view.creative = std::move(creative);
        view.clicked = std::move(clicked);
    });
}

void AdViewBoard::Expand(const std::string& key, std::function<void()> collapsed) {
    AdView* view = Mutable(key);
    if (!view) return;
    view->expanded = true;
    view->collapsed = std::move(collapsed);
}

void AdViewBoard::Collapse(const std::string& key) {
    AdView* view = Mutable(key);
    if (!view || !view->expanded) return;
    // Cleared before the handler runs, so a nested Collapse of this key returns at the check
    // above.
    view->expanded = false;
    if (auto collapsed = view->collapsed) collapsed();  // a copy: the handler may remove the view
}

void AdViewBoard::Click(const std::string& key) {
    const AdView* view = Find(key);
    if (!view || !OnScreen(*view)) return;
    Log::Info("simulated advert view " + key + " of " + view->creative->network + " clicked (" + view->creative->product.name + ")");
    if (auto clicked = view->clicked) clicked();  // a copy: the handler may remove the view
}

// Views at the bottom edge overlap there, as native views at one place do: only the one shown
// last is seen, so a banner and a medium rectangle never show one over the other.
std::vector<const AdView*> AdViewBoard::Drawn() const {
    std::vector<const AdView*> drawn;
    Drawn(drawn);
    return drawn;
}

void AdViewBoard::Drawn(std::vector<const AdView*>& drawn) const {
    // The pointers lead into the map and hold until their view is removed.
    drawn.clear();
    const AdView* topAtBottom = nullptr;
    for (const auto& [key, view] : views_) {
        if (!OnScreen(view)) continue;
        // With a banner stamped 1 and a rectangle stamped 2 at the bottom, only the rectangle is
        // listed; once it is hidden the banner is listed again, its stamp still 1.
        if (!AtBottomEdge(view.position))
            drawn.push_back(&view);
        else if (!topAtBottom || view.appeared > topAtBottom->appeared)
            topAtBottom = &view;
    }
    if (topAtBottom) drawn.push_back(topAtBottom);
    // The map runs in key order, so the sort is what puts the earliest to appear first.
    std::sort(drawn.begin(), drawn.end(), [](const AdView* a, const AdView* b) { return a->appeared < b->appeared; });
}

}  // namespace engine
