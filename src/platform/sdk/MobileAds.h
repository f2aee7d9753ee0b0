#pragma once
// The second advert SDK as the game sees it: start-up with a completion handler, app-open and
// interstitial adverts loaded as handles, banner views with request extras, and the app-state
// notifier. Every handler and event runs on the main thread: a backend moves its answers there
// (through the Dispatcher) before calling them. Calls are main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/AdPosition.h"
#include "platform/sdk/GmaAdValue.h"
#include "platform/sdk/SdkEvent.h"
#include "platform/sdk/TextMap.h"

namespace engine {

struct MobileAdsError {
    int code = 0;
    std::string message;
    std::string ToString() const;  // "Code: 3, Message: No fill."
};

struct MobileAdsResponseInfo {
    std::string responseId;
    std::string adapterClassName;  /// The network that served the advert.
    std::string ToString() const;  // both, as one line for the log
};

struct MobileAdRequest {
    TextMap extras;  /// Text extras handed to the network, such as "collapsible" = "bottom".
};

enum class AppState { Foreground, Background };
const char* AppStateName(AppState state);  // "Foreground", "Background"

enum class BannerSize { Banner };  // the SDK's standard 320x50 banner

/// A loaded app-open or interstitial advert. Events are raised only while it is shown.
class MobileFullscreenAd {
public:
    virtual ~MobileFullscreenAd() = default;

    SdkEvent<> opened;                            /// Full-screen content opened.
    SdkEvent<> closed;                            /// Full-screen content closed.
    SdkEvent<const MobileAdsError&> failedToOpen;
    SdkEvent<const GmaAdValue&> paid;
    SdkEvent<> impression;
    SdkEvent<> clicked;

    virtual void Show() = 0;                          // once; nothing after Destroy
    virtual void Destroy() = 0;                       // frees it; it raises nothing more
    virtual MobileAdsResponseInfo ResponseInfo() const = 0;
};

using MobileAdLoaded = std::function<void(std::shared_ptr<MobileFullscreenAd> ad, const MobileAdsError* error)>;  // one of the two is set

/// A banner view: placed at creation, shown by the SDK when its content loads.
class MobileBannerView {
public:
    virtual ~MobileBannerView() = default;

    SdkEvent<> loaded;
    SdkEvent<const MobileAdsError&> loadFailed;
    SdkEvent<const GmaAdValue&> paid;
    SdkEvent<> impression;
    SdkEvent<> clicked;
    SdkEvent<> fullScreenOpened;  /// The collapsible banner expanded.
    SdkEvent<> fullScreenClosed;

    virtual void LoadAd(const MobileAdRequest& request) = 0;  // answers with loaded or loadFailed
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;                               // gone from the screen; raises nothing more
    virtual MobileAdsResponseInfo ResponseInfo() const = 0;   // of the last loaded content
};

class MobileAds {
public:
    virtual ~MobileAds() = default;

    SdkEvent<AppState> appStateChanged;  /// The app went to the background or came back.

    virtual void Initialize(std::function<void()> done) = 0;             // done runs later
    virtual void RunOnMainThread(std::function<void()> action) = 0;      // at the next frame update
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) = 0;
    virtual std::shared_ptr<MobileBannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                               AdPosition position) = 0;  // hidden until it loads

    static MobileAds* Current();             // the installed SDK; nullptr for none
    static void SetCurrent(MobileAds* sdk);  // nullptr to uninstall
};

}  // namespace engine
