#pragma once
// The mediation SDK's banner at the bottom centre: created once the SDK is up, loaded and
// refreshed by the SDK, shown whenever it loads or is asked for, except while the MREC shows.
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/MediationAds.h"

namespace VEXA {

class MAX_BannerAds : public engine::Behaviour {
public:
    std::string bannerAdUnitId = "5c2f7e90b14a6d38";  /// The banner ad unit, 16 hexadecimal digits.
    bool enable = true;                               /// Off: no banner is created or shown.

    bool IsShowing = false;                           // the banner is on screen

    void InitializeBannerAds();  // creates the banner, hidden
    void ShowBanner();           // unless off, ignored, already shown or the MREC shows
    void HideBanner();           // if shown

    static void Reflect(engine::TypeBuilder<MAX_BannerAds>& t);

private:
    void loaded();

    std::vector<engine::SdkSubscription> subscriptions_;
};

}  // namespace VEXA
