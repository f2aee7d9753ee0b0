#pragma once
// The impression-revenue report that the four mediation-SDK format controllers share: two
// analytics events with the same seven parameters, then one attribution revenue report.
#include <string>

#include "platform/sdk/MaxAdInfo.h"

namespace VEXA {

class MaxRevenue {
public:
    static void Report(const std::string& adUnitId, const engine::MaxAdInfo& adInfo);  // "ad_impression", "ad_impression_abi", revenue
};

}  // namespace VEXA
