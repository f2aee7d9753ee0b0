/*
 * Puts one object in the current slot of three service interfaces, so that calls made through them
 * land in a single list in the order they came. The logging and sending overrides pass their
 * arguments to an EventRecords builder and append the JSON it returns.
 */
#include "platform/sdk/ScriptedEvents.h"

#include "platform/sdk/EventRecords.h"

namespace engine {

ScriptedEvents::ScriptedEvents() {
    Analytics::SetCurrent(this);
    Attribution::SetCurrent(this);
    AdRevenue::SetCurrent(this);
}

ScriptedEvents::~ScriptedEvents() {
    // Each slot is compared on its own, so a service installed later in one of them stays while
    // the others are cleared.
    if (Analytics::Current() == this) Analytics::SetCurrent(nullptr);
    if (Attribution::Current() == this) Attribution::SetCurrent(nullptr);
    if (AdRevenue::Current() == this) AdRevenue::SetCurrent(nullptr);
}

void ScriptedEvents::LogEvent(const std::string& name) {
    records.push_back(EventRecords::AnalyticsEvent(name, nlohmann::json::array()));
}

void ScriptedEvents::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    // The outer array holds one name and value pair: "level" and "3" give [["level","3"]], with
    // the value as a JSON string.
    records.push_back(EventRecords::AnalyticsEvent(name, nlohmann::json::array({{parameter, value}})));
}

void ScriptedEvents::LogEvent(const std::string& name, const std::string& parameter, int value) {
    // The value stays a JSON number, so "level" and 3 give [["level",3]].
    records.push_back(EventRecords::AnalyticsEvent(name, nlohmann::json::array({{parameter, value}})));
}

void ScriptedEvents::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    records.push_back(EventRecords::AnalyticsEvent(name, parameters));
}

void ScriptedEvents::SetUserProperty(const std::string& name, const std::string& value) {
    records.push_back(EventRecords::UserProperty(name, value));
}

void ScriptedEvents::SendEvent(const std::string& name, const TextMap& values) {
    records.push_back(EventRecords::AttributionEvent(name, values));
}

void ScriptedEvents::LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                  double revenue, const std::string& currency, const TextMap& additionalParameters) {
    records.push_back(
        EventRecords::AdRevenueReport(monetizationNetwork, mediationNetwork, revenue, currency, additionalParameters));
}

}  // namespace engine
