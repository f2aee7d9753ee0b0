#pragma once
// The advert mediation SDK as the game sees it: start-up with its configuration, full-screen
// interstitial and rewarded adverts per ad unit, and the banner and medium-rectangle (MREC) views.
// Every event handler runs on the main thread: a backend moves its answers there (through the
// Dispatcher) before raising them. Calls are main thread only.
#include <string>

#include "platform/core/Math.h"
#include "platform/sdk/AdPosition.h"
#include "platform/sdk/MaxAdInfo.h"
#include "platform/sdk/SdkEvent.h"

namespace engine {

enum class MediationErrorCode { Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NetworkError, NetworkTimeout, NoNetwork,
                                FullscreenAdAlreadyShowing, FullscreenAdNotReady };
const char* MediationErrorCodeName(MediationErrorCode code);  // "NoFill", "AdDisplayFailed", ...

struct MediationError {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

struct MediationConfiguration {
    std::string countryCode;  /// Two letters, such as "US"; empty before initialisation.
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

/// The events of one full-screen format; each carries the ad-unit identifier first.
struct MediationFullscreenEvents {
    SdkEvent<const std::string&, const MaxAdInfo&> loaded;
    SdkEvent<const std::string&, const MediationError&> loadFailed;
    SdkEvent<const std::string&, const MaxAdInfo&> displayed;
    SdkEvent<const std::string&, const MaxAdInfo&> clicked;
    SdkEvent<const std::string&, const MaxAdInfo&> hidden;
    SdkEvent<const std::string&, const MediationError&, const MaxAdInfo&> displayFailed;
    SdkEvent<const std::string&, const MaxAdInfo&> revenuePaid;
};

struct MediationRewardedEvents : MediationFullscreenEvents {
    SdkEvent<const std::string&, const MediationReward&, const MaxAdInfo&> rewardReceived;  // before hidden
};

/// The events of a banner or MREC view.
struct MediationAdViewEvents {
    SdkEvent<const std::string&, const MaxAdInfo&> loaded;  // at each (re)load of the view's content
    SdkEvent<const std::string&, const MediationError&> loadFailed;
    SdkEvent<const std::string&, const MaxAdInfo&> clicked;
    SdkEvent<const std::string&, const MaxAdInfo&> revenuePaid;
    SdkEvent<const std::string&, const MaxAdInfo&> expanded;
    SdkEvent<const std::string&, const MaxAdInfo&> collapsed;
};

class MediationAds {
public:
    virtual ~MediationAds() = default;

    SdkEvent<const MediationConfiguration&> initialized;  /// Once, after Initialize.
    MediationFullscreenEvents interstitial;
    MediationRewardedEvents rewarded;
    MediationAdViewEvents banner;
    MediationAdViewEvents mrec;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void Initialize() = 0;                                   // raises `initialized` later
    virtual bool IsInitialized() const = 0;
    virtual MediationConfiguration Configuration() const = 0;        // the country code once initialised

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;  // answers with loaded or loadFailed
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;  // displayed ... hidden, or displayFailed

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;    // displayed, rewardReceived if watched, hidden

    virtual void CreateBanner(const std::string& adUnitId, AdPosition position) = 0;  // hidden; loads by itself
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void CreateMRec(const std::string& adUnitId, AdPosition position) = 0;    // hidden; loads by itself
    virtual void SetMRecExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;

    static MediationAds* Current();                 // the installed SDK; nullptr for none
    static void SetCurrent(MediationAds* sdk);      // nullptr to uninstall
};

}  // namespace engine
