#pragma once
// The mediation SDK for tests: it records every call as a line of text and answers nothing by
// itself. A test fires any event synchronously on the main thread by raising it directly, for
// example `ads.interstitial.loaded.Raise("unit", info)`, and chooses what the ready checks answer.
// Installs itself while it lives.
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/MediationAds.h"

namespace engine {

class ScriptedMediationAds : public MediationAds {
public:
    ScriptedMediationAds();            // becomes the current SDK
    ~ScriptedMediationAds() override;  // uninstalls itself
    ScriptedMediationAds(const ScriptedMediationAds&) = delete;
    ScriptedMediationAds& operator=(const ScriptedMediationAds&) = delete;

    /// Every call in order, as "Name arg arg", e.g. "LoadInterstitial unit-1",
    /// "SetBannerExtraParameter unit-2 adaptive_banner=true", "SetBannerBackgroundColor unit-2 0,0,0,0".
    std::vector<std::string> calls;
    std::set<std::string> readyInterstitials;  /// Units IsInterstitialReady answers true for; a show removes it.
    std::set<std::string> readyRewardedAds;    /// Units IsRewardedAdReady answers true for; a show removes it.
    MediationConfiguration configuration{"US"};  /// Answered by Configuration once initialised.

    void FireInitialized();  // marks the SDK initialised and raises `initialized` with `configuration`
    bool CalledWith(const std::string& call) const;  // whether `calls` holds this exact line

    void SetSdkKey(const std::string& key) override;
    void SetVerboseLogging(bool enabled) override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    MediationConfiguration Configuration() const override;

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
    bool initialized_ = false;
};

}  // namespace engine
