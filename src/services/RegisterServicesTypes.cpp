/*
 * Binds the service and advert-controller classes to the text names they are registered under,
 * each with its base type. The presentation types go in first, then the services' own, all inside
 * one initialiser. Classes in the VEXA namespace carry a "VEXA." prefix in their name; the global
 * ones are registered bare.
 */
#include "services/RegisterServicesTypes.h"

#include "platform/content/TypeRegistration.h"
#include "presentation/RegisterPresentationTypes.h"
#include "services/AFAdRevenue.h"
#include "services/BridgeController.h"
#include "services/CMP.h"
#include "services/FirebaseManager.h"
#include "services/InternetChecker.h"
#include "services/MAXManager.h"
#include "services/PreInterUI.h"
#include "services/ShowInterBtn.h"
#include "services/ads/GAManager.h"
#include "services/ads/GA_AOAController.h"
#include "services/ads/GA_CollapsibleBanner.h"
#include "services/ads/GA_InterAdController.h"
#include "services/ads/MAX_BannerAds.h"
#include "services/ads/MAX_InterAds.h"
#include "services/ads/MAX_MREC.h"
#include "services/ads/MAX_RewardAds.h"

using namespace engine;

void RegisterServicesTypes() {
    // The initialiser of a function-local static runs once, and a concurrent caller waits for it
    // to finish, so a repeated call registers no name twice.
    static const bool registered = [] {
        RegisterPresentationTypes();
        RegisterType<AFAdRevenue, engine::Behaviour>("AFAdRevenue");
        RegisterType<VEXA::BridgeController, engine::Behaviour>("VEXA.BridgeController");
        RegisterType<VEXA::CMP, engine::Behaviour>("VEXA.CMP");
        RegisterType<VEXA::FirebaseManager, engine::Behaviour>("VEXA.FirebaseManager");
        RegisterType<InternetChecker, engine::Behaviour>("InternetChecker");
        RegisterType<VEXA::MAXManager, engine::Behaviour>("VEXA.MAXManager");
        RegisterType<VEXA::PreInterUI, engine::Behaviour>("VEXA.PreInterUI");
        // The one entry here whose base is not engine::Behaviour: the class derives from VButton,
        // which belongs to the presentation library registered at the top.
        RegisterType<ShowInterBtn, VButton>("ShowInterBtn");
        RegisterType<VEXA::GAManager, engine::Behaviour>("VEXA.GAManager");
        RegisterType<VEXA::GA_AOAController, engine::Behaviour>("VEXA.GA_AOAController");
        RegisterType<VEXA::GA_CollapsibleBanner, engine::Behaviour>("VEXA.GA_CollapsibleBanner");
        RegisterType<VEXA::GA_InterAdController, engine::Behaviour>("VEXA.GA_InterAdController");
        RegisterType<VEXA::MAX_BannerAds, engine::Behaviour>("VEXA.MAX_BannerAds");
        RegisterType<VEXA::MAX_InterAds, engine::Behaviour>("VEXA.MAX_InterAds");
        RegisterType<VEXA::MAX_MREC, engine::Behaviour>("VEXA.MAX_MREC");
        RegisterType<VEXA::MAX_RewardAds, engine::Behaviour>("VEXA.MAX_RewardAds");
        return true;
    }();
    (void)registered;
}
