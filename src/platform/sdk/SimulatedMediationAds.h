#pragma once
// The mediation SDK of the desktop game. Start-up and loads take the configured time and are
// filled at the configured rate; a shown full-screen advert is the card of the FullscreenAdPlayer;
// banners and MRECs are views on the AdViewBoard that reload every refresh interval. Every event
// comes from the network's callback thread through the Dispatcher, on the main thread.
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/sdk/MediationAds.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine {

class SimulatedMediationAds : public MediationAds {
public:
    static constexpr double kBannerRefreshSeconds = 30;  // the view's reload interval unless "ad_refresh_seconds" says otherwise

    SimulatedMediationAds(SimulatedAdNetwork& network, FullscreenAdPlayer& player, AdViewBoard& board);

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetVerboseLogging(bool) override {}           // the simulation has no SDK log to widen
    void SetCreativeDebuggerEnabled(bool) override {}  // nor a debugger screen
    void Initialize() override;                         // warns when no SDK key was set, as the SDK refuses to start then
    bool IsInitialized() const override { return initialized_; }
    MediationConfiguration Configuration() const override { return configuration_; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, AdPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void CreateMRec(const std::string& adUnitId, AdPosition position) override;
    void SetMRecExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void StartMRecAutoRefresh(const std::string& adUnitId) override;
    void StopMRecAutoRefresh(const std::string& adUnitId) override;

private:
    enum class Format { Interstitial, Rewarded, Banner, MRec };
    struct Unit {
        bool loading = false;
        std::optional<MaxAdInfo> ready;   // a loaded full-screen advert
        AdProduct product;                // what the ready advert shows
    };
    struct ViewUnit {
        double refreshSeconds = kBannerRefreshSeconds;
        bool autoRefresh = true;
        uint64_t generation = 0;          // a newer load cycle makes older timers stale
        std::optional<MaxAdInfo> shown;   // the content on display
    };

    MaxAdInfo DrawAdInfo(const std::string& adUnitId, Format format);
    std::string ViewKey(const std::string& adUnitId, Format format) const;
    void LoadFullscreen(const std::string& adUnitId, Format format);
    void ShowFullscreen(const std::string& adUnitId, Format format);
    void CreateView(const std::string& adUnitId, Format format, AdPosition position);
    void LoadView(const std::string& adUnitId, Format format, double delay);  // then again every refresh while on
    void SetViewExtra(const std::string& adUnitId, Format format, const std::string& key, const std::string& value);
    void SetViewVisible(const std::string& adUnitId, Format format, bool visible);
    MediationFullscreenEvents& EventsOf(Format format);
    MediationAdViewEvents& ViewEventsOf(Format format);

    SimulatedAdNetwork& network_;
    FullscreenAdPlayer& player_;
    AdViewBoard& board_;
    std::string sdkKey_;
    bool initialized_ = false;
    bool initializing_ = false;
    MediationConfiguration configuration_;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewardedAds_;
    std::map<std::string, ViewUnit> views_;  // by view key
};

}  // namespace engine
