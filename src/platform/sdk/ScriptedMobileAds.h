#pragma once
// The second advert SDK for tests: it records every call, keeps each load waiting until the test
// answers it, and hands out adverts and banner views whose events the test raises directly
// (`ad->closed.Raise()`, `banner->loaded.Raise()`). Answers and events run synchronously on the
// calling (main) thread; only RunOnMainThread goes through the Dispatcher, to the next frame.
// Installs itself while it lives.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/MobileAds.h"

namespace engine {

class ScriptedFullscreenAd : public MobileFullscreenAd {
public:
    explicit ScriptedFullscreenAd(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}

    std::string adUnitId;
    int shows = 0;
    bool destroyed = false;
    MobileAdsResponseInfo response{"scripted-response", "ScriptedAdapter"};

    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    MobileAdsResponseInfo ResponseInfo() const override { return response; }
};

class ScriptedBannerView : public MobileBannerView {
public:
    ScriptedBannerView(std::string adUnitId, BannerSize size, AdPosition position)
        : adUnitId(std::move(adUnitId)), size(size), position(position) {}

    std::string adUnitId;
    BannerSize size;
    AdPosition position;
    std::vector<MobileAdRequest> requests;  /// Each LoadAd's request.
    bool visible = true;                     /// Show and Hide set it.
    bool destroyed = false;
    MobileAdsResponseInfo response{"scripted-banner-response", "ScriptedAdapter"};

    void LoadAd(const MobileAdRequest& request) override { requests.push_back(request); }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Destroy() override { destroyed = true; }
    MobileAdsResponseInfo ResponseInfo() const override { return response; }
};

class ScriptedMobileAds : public MobileAds {
public:
    struct WaitingLoad {
        std::string adUnitId;
        MobileAdRequest request;
        MobileAdLoaded done;
    };

    ScriptedMobileAds();            // becomes the current SDK
    ~ScriptedMobileAds() override;  // uninstalls itself
    ScriptedMobileAds(const ScriptedMobileAds&) = delete;
    ScriptedMobileAds& operator=(const ScriptedMobileAds&) = delete;

    std::vector<std::string> calls;  /// Every call in order, as "Name arg", e.g. "LoadAppOpenAd unit".
    std::vector<WaitingLoad> appOpenLoads;       /// Unanswered app-open loads, oldest first.
    std::vector<WaitingLoad> interstitialLoads;  /// Unanswered interstitial loads, oldest first.
    std::vector<std::shared_ptr<ScriptedBannerView>> banners;  /// Every banner view created, oldest first.
    bool pauseOnBackground = false;              /// The last SetiOSAppPauseOnBackground.

    void CompleteInitialize();                                   // runs the waiting Initialize handler
    std::shared_ptr<ScriptedFullscreenAd> AnswerAppOpenLoad();   // the oldest app-open load gets an advert
    void FailAppOpenLoad(const MobileAdsError& error);           // the oldest app-open load gets the error
    std::shared_ptr<ScriptedFullscreenAd> AnswerInterstitialLoad();
    void FailInterstitialLoad(const MobileAdsError& error);
    void ChangeAppState(AppState state) { appStateChanged.Raise(state); }

    void Initialize(std::function<void()> done) override;
    void RunOnMainThread(std::function<void()> action) override;  // posted to the Dispatcher
    void SetiOSAppPauseOnBackground(bool pause) override;
    void LoadAppOpenAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) override;
    void LoadInterstitialAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) override;
    std::shared_ptr<MobileBannerView> CreateBannerView(const std::string& adUnitId, BannerSize size, AdPosition position) override;

private:
    std::function<void()> initializeDone_;
};

}  // namespace engine
