#pragma once
// The second advert SDK of the desktop game: start-up and loads take the configured time and are
// filled at the configured rate; adverts are cards of the FullscreenAdPlayer and banner views sit
// on the AdViewBoard. App-state changes come from the window (see AppStateTracker). Every answer
// comes from the network's callback thread through the Dispatcher, on the main thread.
#include <cstdint>

#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine {

class SimulatedMobileAds : public MobileAds {
public:
    /// Headless (collapsesItself) a collapsible banner collapses at once, as nobody can tap it.
    SimulatedMobileAds(SimulatedAdNetwork& network, FullscreenAdPlayer& player, AdViewBoard& board, bool collapsesItself);

    void ReportAppState(AppState state);  // main thread: raised at the next frame, from the callback thread

    void Initialize(std::function<void()> done) override;
    void RunOnMainThread(std::function<void()> action) override;
    void SetiOSAppPauseOnBackground(bool) override {}  // the desktop has no such option
    void LoadAppOpenAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) override;
    void LoadInterstitialAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) override;
    std::shared_ptr<MobileBannerView> CreateBannerView(const std::string& adUnitId, BannerSize size, AdPosition position) override;

private:
    void Load(const std::string& adUnitId, MobileAdLoaded done);

    SimulatedAdNetwork& network_;
    FullscreenAdPlayer& player_;
    AdViewBoard& board_;
    bool collapsesItself_;
    uint64_t bannerViews_ = 0;
};

}  // namespace engine
