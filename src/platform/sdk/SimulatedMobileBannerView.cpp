/*
 * Runs one banner view from its place on the board through load, fill and optional expansion to
 * removal. Timers and board callbacks hold weak pointers and check destroyed_ when they run, so a
 * view that was dropped or destroyed raises nothing from them. The view must be owned by a
 * shared_ptr, since a weak pointer taken without one is empty and the load would never arrive.
 */
#include "platform/sdk/SimulatedMobileBannerView.h"

#include <cmath>

#include "platform/sdk/AdViewGeometry.h"

namespace engine {

SimulatedMobileBannerView::SimulatedMobileBannerView(SimulatedAdNetwork& network, AdViewBoard& board, std::string key,
                                                     AdPosition position, bool collapsesItself)
    : network_(network), board_(board), key_(std::move(key)), collapsesItself_(collapsesItself) {
    board_.Place(key_, AdViewSize::Banner, position);
    board_.SetVisible(key_, true);  // drawn once it has content
}

// Also runs after Destroy, so the board must accept the removal of a key that is already gone.
SimulatedMobileBannerView::~SimulatedMobileBannerView() { board_.Remove(key_); }

void SimulatedMobileBannerView::LoadAd(const MobileAdRequest& request) {
    if (destroyed_) return;
    const uint64_t load = ++loads_;
    bool collapsible = false;
    // The presence of the key is enough; its value is not read.
    for (const auto& [key, value] : request.extras) collapsible = collapsible || key == "collapsible";
    network_.After(network_.settings().loadSeconds, [self = weak_from_this(), load, collapsible] {
        auto view = self.lock();
        // Only the newest request counts: after two quick LoadAd calls loads_ is 2, so the timer
        // holding 1 does nothing.
        if (view && !view->destroyed_ && view->loads_ == load) view->Loaded(collapsible);
    });
}

void SimulatedMobileBannerView::Loaded(bool collapsible) {
    if (!network_.DrawFill()) {
        loadFailed.Raise(MobileAdsError{3, "No fill."});
        return;
    }
    response_ = {network_.DrawCreativeId(), network_.DrawNetwork()};
    // The value is in millionths of a dollar, rounded to a whole number: 0.0125 becomes 12500.
    const GmaAdValue value{static_cast<int64_t>(std::llround(network_.DrawRevenue() * 1e6)), GmaPrecisionType::Estimated, "USD"};
    // The network is captured by itself and not through the view, so a click can be queued without
    // touching a view that may be gone.
    board_.Fill(key_, {response_.adapterClassName, network_.DrawProduct()}, [&network = network_, self = weak_from_this()] {
        network.Answer([self] {
            if (auto banner = self.lock(); banner && !banner->destroyed_) banner->clicked.Raise();
        });
    });
    loaded.Raise();
    impression.Raise();
    paid.Raise(value);
    // A handler of the events above may have called Destroy, so the flag is checked once more
    // before expanding.
    if (collapsible && !destroyed_) Expand();
}

void SimulatedMobileBannerView::Expand() {
    fullScreenOpened.Raise();
    // Opened and closed are raised back to back here, and the board never expands.
    if (collapsesItself_) {
        fullScreenClosed.Raise();
        return;
    }
    board_.Expand(key_, [&network = network_, self = weak_from_this()] {
        network.Answer([self] {
            if (auto banner = self.lock(); banner && !banner->destroyed_) banner->fullScreenClosed.Raise();
        });
    });
    // It gives way by itself, so it never stays over a level the player has started.
    network_.After(AdViewGeometry::kExpandedSeconds, [self = weak_from_this(), load = loads_] {
        auto banner = self.lock();
        if (banner && !banner->destroyed_ && banner->loads_ == load) banner->board_.Collapse(banner->key_);
    });
}

void SimulatedMobileBannerView::Show() {
    if (!destroyed_) board_.SetVisible(key_, true);
}

void SimulatedMobileBannerView::Hide() { board_.SetVisible(key_, false); }

void SimulatedMobileBannerView::Destroy() {
    // Set so that loads, clicks and closings still waiting find the flag and stay silent while
    // others still hold the view.
    destroyed_ = true;
    board_.Remove(key_);
}

}  // namespace engine
