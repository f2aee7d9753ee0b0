#pragma once
// The simulated analytics, attribution and ad-revenue services: every call is appended to
// events.jsonl in the data folder as one JSON object per line (see EventRecords), written at once;
// past MaxBytes it becomes events.jsonl.1 and a fresh file starts. Events are fire-and-forget: while
// the file cannot be opened or written (a read-only data folder, a full disk) they are dropped,
// the cause logged once, and the file is tried again at the next event.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/sdk/AdRevenue.h"
#include "platform/sdk/Analytics.h"
#include "platform/core/RotatingFile.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/Files.h"

namespace engine {

class EventLogFile : public Analytics, public Attribution, public AdRevenue {
public:
    static constexpr const char* FileName = "events.jsonl";
    static constexpr std::uintmax_t MaxBytes = 4 << 20;

    explicit EventLogFile(const Files& dataFolder);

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
    bool Open();                                // whether the file is open; logs the first failure of a run of them

    std::filesystem::path path_;
    std::unique_ptr<RotatingFile> file_;  // none while it cannot be opened
    bool failing_ = false;                // the last attempt to open or write it failed and was logged
};

}  // namespace engine
