/*
 * Turns one paid impression into analytics events and a revenue record. The mediation controllers
 * call it from their revenue handlers after matching the ad unit, so it does no filtering itself.
 */
#include "services/ads/MaxRevenue.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/sdk/MediationAds.h"
#include "services/BridgeController.h"

namespace VEXA {

void MaxRevenue::Report(const std::string& adUnitId, const engine::MaxAdInfo& adInfo) {
    engine::MediationAds* sdk = engine::MediationAds::Current();
    // An absent SDK only leaves the country empty; the revenue is still reported.
    const std::string countryCode = sdk ? sdk->Configuration().countryCode : std::string();
    BridgeController* bridge = BridgeController::instance();
    if (!bridge) {
        engine::Log::Warning("no BridgeController; the revenue of " + adUnitId + " is not reported");
        return;
    }
    const std::vector<engine::AnalyticsParameter> parameters{
        {"ad_platform", std::string("max")},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adUnitId},
        {"ad_format", adInfo.adFormat},  // the placement is empty: the game names none
        {"currency", std::string("USD")},
        {"country", countryCode},
        {"value", adInfo.revenue},
    };
    // The two receivers are tested separately, so a missing one does not keep the revenue from the
    // other. Both events carry identical parameters.
    if (bridge->firebaseManager) {
        bridge->firebaseManager->LogEvent("ad_impression", parameters);
        bridge->firebaseManager->LogEvent("ad_impression_abi", parameters);
    }
    engine::Log::Info("reactive 4 AFRevenue");
    if (bridge->aFAdRevenue) bridge->aFAdRevenue->LogAdRevenue(adInfo, countryCode);
}

}  // namespace VEXA
