#pragma once
// The simulated analytics, attribution and ad-revenue services: every call is appended to
// events.jsonl in the data folder as one JSON object per line (see EventRecords), flushed at once.
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/sdk/AdRevenue.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/Files.h"

namespace engine {

class EventLogFile : public Analytics, public Attribution, public AdRevenue {
public:
    static constexpr const char* FileName = "events.jsonl";

    explicit EventLogFile(const Files& dataFolder);  // appends to the file; FileError with the path if it cannot be opened

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SendEvent(const std::string& name, const TextMap& values) override;
    void Start() override;  // logs "ad revenue module started"
    void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                      const std::string& currency, const TextMap& additionalParameters) override;

private:
    void Append(const nlohmann::json& record);  // an error line with the path if the write fails

    std::filesystem::path path_;
    std::ofstream out_;
};

}  // namespace engine
