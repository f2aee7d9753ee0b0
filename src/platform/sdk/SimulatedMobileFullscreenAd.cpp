/*
 * Plays one advert as a card of the player and turns what happens to that card into the SDK's
 * events. Show hands over a card whose callbacks hold the advert, and its events pass through
 * Raise, which queues them on the network and drops them if the advert is gone or destroyed by
 * then.
 */
#include "platform/sdk/SimulatedMobileFullscreenAd.h"

#include <cmath>

namespace engine {

SimulatedMobileFullscreenAd::SimulatedMobileFullscreenAd(SimulatedAdNetwork& network, FullscreenAdPlayer& player,
                                                         std::string adUnitId)
    : network_(network),
      player_(player),
      response_{network.DrawCreativeId() + "-" + adUnitId, network.DrawNetwork()},
      product_(network.DrawProduct()) {}

void SimulatedMobileFullscreenAd::Raise(std::function<void(SimulatedMobileFullscreenAd&)> event) {
    // The weak pointer lets a queued event lapse with the advert instead of prolonging its life.
    network_.Answer([self = weak_from_this(), event = std::move(event)] {
        auto ad = self.lock();
        if (ad && !ad->destroyed_) event(*ad);
    });
}

void SimulatedMobileFullscreenAd::Show() {
    if (destroyed_) return;
    if (shown_) {
        Raise([](SimulatedMobileFullscreenAd& ad) { ad.failedToOpen.Raise(MobileAdsError{3, "The ad has already been shown."}); });
        return;
    }
    FullscreenAd card;
    card.creative = {response_.adapterClassName, product_};
    // The card keeps the advert alive while it is on screen, as the SDK does.
    card.closed = [self = shared_from_this()] { self->Raise([](SimulatedMobileFullscreenAd& ad) { ad.closed.Raise(); }); };
    card.clicked = [self = shared_from_this()] { self->Raise([](SimulatedMobileFullscreenAd& ad) { ad.clicked.Raise(); }); };
    if (!player_.Show(std::move(card))) {
        Raise([](SimulatedMobileFullscreenAd& ad) { ad.failedToOpen.Raise(MobileAdsError{1, "Another advert is on screen."}); });
        return;
    }
    // Set only once the player has taken the card, so an advert refused with error 1 can be shown
    // later, while a repeat after success gets error 3.
    shown_ = true;
    // The value is in millionths: a drawn revenue of 0.0125 becomes 12500.
    const GmaAdValue value{static_cast<int64_t>(std::llround(network_.DrawRevenue() * 1e6)), GmaPrecisionType::Estimated, "USD"};
    Raise([value](SimulatedMobileFullscreenAd& ad) {
        ad.opened.Raise();
        ad.impression.Raise();
        ad.paid.Raise(value);
    });
}

}  // namespace engine
