/*
 * Keeps one program-wide pointer to the installed service, without owning it, and names the
 * mediation networks for reports.
 */
#include "platform/sdk/AdRevenue.h"

namespace engine {

namespace {
AdRevenue* current = nullptr;
}  // namespace

std::string_view MediationNetworkName(MediationNetwork network) {
    return network == MediationNetwork::ApplovinMax ? "applovin_max" : "google_admob";
}

AdRevenue* AdRevenue::Current() { return current; }
void AdRevenue::SetCurrent(AdRevenue* service) { current = service; }

}  // namespace engine
