#pragma once
// A banner view of the simulated second SDK: a view on the AdViewBoard that appears when its
// content loads. Loaded with a "collapsible" extra it opens expanded (full-screen content
// opened) until the player taps its collapse control (closed); headless it collapses at once. A
// press on it is a click. Its events come from the network's callback thread through the
// Dispatcher.
#include <memory>
#include <string>

#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine {

class SimulatedMobileBannerView : public MobileBannerView, public std::enable_shared_from_this<SimulatedMobileBannerView> {
public:
    SimulatedMobileBannerView(SimulatedAdNetwork& network, AdViewBoard& board, std::string key, AdPosition position,
                              bool collapsesItself);
    ~SimulatedMobileBannerView() override;  // leaves the board

    void LoadAd(const MobileAdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    MobileAdsResponseInfo ResponseInfo() const override { return response_; }

private:
    void Loaded(bool collapsible);  // main thread: the content arrived
    void Expand();

    SimulatedAdNetwork& network_;
    AdViewBoard& board_;
    std::string key_;
    bool collapsesItself_;
    MobileAdsResponseInfo response_;
    uint64_t loads_ = 0;  // a newer load makes an older answer stale
    bool destroyed_ = false;
};

}  // namespace engine
