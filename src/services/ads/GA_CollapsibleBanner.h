#pragma once
// The second SDK's collapsible banner at the bottom of the screen. Each request replaces the
// previous banner view; no request goes out while adverts are removed, before the SDK is up,
// while one is outstanding, or within CollapseCallDelay s of game clock of the last time the
// banner opened its full-screen content (negative: never). A failed load tries again in 5 s.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/sdk/MobileAds.h"

namespace VEXA {

class GAManager;

class GA_CollapsibleBanner : public engine::Behaviour {
public:
    static constexpr float kRetrySeconds = 5;  // game clock from a failed load to the next attempt

    bool enableSandbox = false;                /// Use the provider's test unit idTest instead of adUnitId.
    std::string idTest = "ca-app-pub-3940256099942544/6300978111";    /// The provider's published test banner unit.
    std::string adUnitId = "ca-app-pub-6172830495162738/2647381905";  /// The collapsible banner unit.

    engine::Ref<GAManager> gaManager;          // the owning manager once the SDK is up; none before
    std::shared_ptr<engine::MobileBannerView> bannerView;  // the current banner, or none
    bool isLoading = false;                    // a request is outstanding
    bool isShowing = false;                    // loaded and not hidden since
    double collapseShowTime = 0;               // game clock when the banner last opened its full-screen content

    void LoadAndShow();                        // a new banner request, when the rules allow
    void Hide();                               // hides the banner view, unless a request is outstanding

    static void Reflect(engine::TypeBuilder<GA_CollapsibleBanner>& t);

private:
    bool mayRequest() const;
    void loaded();
    void loadFailed(const engine::MobileAdsError& error);
    void scheduleLoadAndShow(float seconds);
    static std::string newRequestId();         // a random UUID, 36 characters with hyphens

    std::vector<engine::SdkSubscription> bannerEvents_;
};

}  // namespace VEXA
