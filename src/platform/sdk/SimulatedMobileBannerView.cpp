#include "platform/sdk/SimulatedMobileBannerView.h"

#include <cmath>

namespace engine {

SimulatedMobileBannerView::SimulatedMobileBannerView(SimulatedAdNetwork& network, AdViewBoard& board, std::string key,
                                                     AdPosition position, bool collapsesItself)
    : network_(network), board_(board), key_(std::move(key)), collapsesItself_(collapsesItself) {
    board_.Place(key_, AdViewSize::Banner, position).visible = true;  // drawn once it has content
}

SimulatedMobileBannerView::~SimulatedMobileBannerView() { board_.Remove(key_); }

void SimulatedMobileBannerView::LoadAd(const MobileAdRequest& request) {
    if (destroyed_) return;
    const uint64_t load = ++loads_;
    bool collapsible = false;
    for (const auto& [key, value] : request.extras) collapsible = collapsible || key == "collapsible";
    network_.After(network_.settings().loadSeconds, [self = weak_from_this(), load, collapsible] {
        auto view = self.lock();
        if (view && !view->destroyed_ && view->loads_ == load) view->Loaded(collapsible);
    });
}

void SimulatedMobileBannerView::Loaded(bool collapsible) {
    if (!network_.DrawFill()) {
        loadFailed.Raise(MobileAdsError{3, "No fill."});
        return;
    }
    response_ = {network_.DrawCreativeId(), network_.DrawNetwork()};
    const GmaAdValue value{static_cast<int64_t>(std::llround(network_.DrawRevenue() * 1e6)), GmaPrecisionType::Estimated, "USD"};
    if (AdView* shown = board_.Find(key_)) shown->network = response_.adapterClassName;
    loaded.Raise();
    impression.Raise();
    paid.Raise(value);
    if (collapsible && !destroyed_) Expand();
}

void SimulatedMobileBannerView::Expand() {
    fullScreenOpened.Raise();
    if (collapsesItself_) {
        fullScreenClosed.Raise();
        return;
    }
    AdView* view = board_.Find(key_);
    if (!view) return;
    view->expanded = true;
    view->collapsed = [&network = network_, self = weak_from_this()] {
        network.Answer([self] {
            if (auto banner = self.lock(); banner && !banner->destroyed_) banner->fullScreenClosed.Raise();
        });
    };
}

void SimulatedMobileBannerView::Show() {
    if (AdView* view = board_.Find(key_); view && !destroyed_) view->visible = true;
}

void SimulatedMobileBannerView::Hide() {
    if (AdView* view = board_.Find(key_)) view->visible = false;
}

void SimulatedMobileBannerView::Destroy() {
    destroyed_ = true;
    board_.Remove(key_);
}

}  // namespace engine
