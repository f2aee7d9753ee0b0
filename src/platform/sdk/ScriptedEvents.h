#pragma once
// Analytics, attribution and ad-revenue services for tests: every call is kept, in the JSON form
// the events file would get (see EventRecords), and installs itself while it lives.
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sdk/AdRevenue.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"

namespace engine {

class ScriptedEvents : public Analytics, public Attribution, public AdRevenue {
public:
    ScriptedEvents();   // becomes the current service of all three kinds
    ~ScriptedEvents() override;  // uninstalls itself
    ScriptedEvents(const ScriptedEvents&) = delete;
    ScriptedEvents& operator=(const ScriptedEvents&) = delete;

    std::vector<nlohmann::json> records;  /// Every call but Start, oldest first.
    int startCount = 0;                   /// Calls of the ad-revenue Start.

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SendEvent(const std::string& name, const TextMap& values) override;
    void Start() override { ++startCount; }
    void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                      const std::string& currency, const TextMap& additionalParameters) override;
};

}  // namespace engine
