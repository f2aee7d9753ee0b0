/*
 * Builds the JSON records for the three services. Parameters are kept as an array of two-element
 * arrays rather than an object, since nlohmann::json's default object sorts its keys and holds
 * each once, which would lose the order sent and repeated names. Typed parameters and text maps
 * are first turned into such an array, then wrapped with the service and name.
 */
#include "platform/sdk/EventRecords.h"

namespace engine {

namespace {

nlohmann::json Pairs(const TextMap& values) {
    // Starting from an explicit array makes an empty map give [] instead of null.
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& [key, value] : values) pairs.push_back({key, value});
    return pairs;
}

}  // namespace

nlohmann::json EventRecords::AnalyticsEvent(const std::string& name, nlohmann::json params) {
    return {{"service", "analytics"}, {"name", name}, {"params", std::move(params)}};
}

nlohmann::json EventRecords::AnalyticsEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::array();
    // visit pushes the held type itself, so text stays text and a double of 3 is written as 3.0,
    // where an int passed as JSON gives 3.
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& value) { params.push_back({p.name, value}); }, p.value);
    return AnalyticsEvent(name, std::move(params));
}

nlohmann::json EventRecords::UserProperty(const std::string& name, const std::string& value) {
    return {{"service", "analytics"}, {"user_property", name}, {"value", value}};
}

nlohmann::json EventRecords::AttributionEvent(const std::string& name, const TextMap& values) {
    return {{"service", "attribution"}, {"name", name}, {"params", Pairs(values)}};
}

nlohmann::json EventRecords::AdRevenueReport(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                             double revenue, const std::string& currency,
                                             const TextMap& additionalParameters) {
    nlohmann::json params = nlohmann::json::array();
    params.push_back({"mediation_network", MediationNetworkName(mediationNetwork)});
    params.push_back({"revenue", revenue});
    params.push_back({"currency", currency});
    params.push_back({"additional_parameters", Pairs(additionalParameters)});
    return {{"service", "ad_revenue"}, {"name", monetizationNetwork}, {"params", std::move(params)}};
}

}  // namespace engine
