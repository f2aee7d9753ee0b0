#pragma once
// The one-line JSON form of every call made to the analytics, attribution and ad-revenue
// services, shared by the events file and the scripted services:
// {"service": "analytics" | "attribution" | "ad_revenue", "name": ..., "params": [[key, value], ...]}
// with the parameters in the order sent, and {"service": "analytics", "user_property": NAME, "value": TEXT}.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdk/AdRevenue.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/TextMap.h"

namespace engine {

class EventRecords {
public:
    static nlohmann::json AnalyticsEvent(const std::string& name, nlohmann::json params);       // params: [[key, value], ...]
    static nlohmann::json AnalyticsEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static nlohmann::json UserProperty(const std::string& name, const std::string& value);
    static nlohmann::json AttributionEvent(const std::string& name, const TextMap& values);
    /// Named after the monetisation network; params mediation_network, revenue, currency and
    /// additional_parameters (the map's [key, value] pairs in order).
    static nlohmann::json AdRevenueReport(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                          double revenue, const std::string& currency, const TextMap& additionalParameters);
};

}  // namespace engine
