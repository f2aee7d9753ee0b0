#pragma once
// The attribution service's ad-revenue module: started once, then one report per paid advert.
// Main thread only.
#include <string>
#include <string_view>

#include "platform/sdk/TextMap.h"

namespace engine {

enum class MediationNetwork { ApplovinMax, GoogleAdmob };
std::string_view MediationNetworkName(MediationNetwork network);  // "applovin_max", "google_admob"

class AdRevenue {
public:
    virtual ~AdRevenue() = default;

    virtual void Start() = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                              const std::string& currency, const TextMap& additionalParameters) = 0;

    static AdRevenue* Current();                 // the installed service; nullptr for none
    static void SetCurrent(AdRevenue* service);  // nullptr to uninstall
};

}  // namespace engine
