#pragma once
// An app-open or interstitial advert of the simulated second SDK: shown as the card of the
// FullscreenAdPlayer; its events come from the network's callback thread through the Dispatcher.
#include <memory>
#include <string>

#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine {

class SimulatedMobileFullscreenAd : public MobileFullscreenAd, public std::enable_shared_from_this<SimulatedMobileFullscreenAd> {
public:
    SimulatedMobileFullscreenAd(SimulatedAdNetwork& network, FullscreenAdPlayer& player, std::string adUnitId);

    void Show() override;
    void Destroy() override { destroyed_ = true; }
    MobileAdsResponseInfo ResponseInfo() const override { return response_; }

private:
    void Raise(std::function<void(SimulatedMobileFullscreenAd&)> event);  // at the next frame, unless destroyed by then

    SimulatedAdNetwork& network_;
    FullscreenAdPlayer& player_;
    MobileAdsResponseInfo response_;
    AdProduct product_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
