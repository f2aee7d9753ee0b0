#include "platform/sdk/EventLogFile.h"

#include "platform/core/Log.h"
#include "platform/sdk/EventRecords.h"
#include "platform/store/FileError.h"

namespace engine {

EventLogFile::EventLogFile(const Files& dataFolder) : path_(dataFolder.Resolve(FileName)), out_(path_, std::ios::app) {
    if (!out_) throw FileError("cannot open " + path_.string() + " to append events");
}

void EventLogFile::LogEvent(const std::string& name) { Append(EventRecords::AnalyticsEvent(name, nlohmann::json::array())); }

void EventLogFile::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Append(EventRecords::AnalyticsEvent(name, nlohmann::json::array({{parameter, value}})));
}

void EventLogFile::LogEvent(const std::string& name, const std::string& parameter, int value) {
    Append(EventRecords::AnalyticsEvent(name, nlohmann::json::array({{parameter, value}})));
}

void EventLogFile::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Append(EventRecords::AnalyticsEvent(name, parameters));
}

void EventLogFile::SetUserProperty(const std::string& name, const std::string& value) {
    Append(EventRecords::UserProperty(name, value));
}

void EventLogFile::SendEvent(const std::string& name, const TextMap& values) {
    Append(EventRecords::AttributionEvent(name, values));
}

void EventLogFile::Start() { Log::Info("ad revenue module started"); }

void EventLogFile::LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                                const std::string& currency, const TextMap& additionalParameters) {
    Append(EventRecords::AdRevenueReport(monetizationNetwork, mediationNetwork, revenue, currency, additionalParameters));
}

void EventLogFile::Append(const nlohmann::json& record) {
    out_ << record.dump() << '\n';
    out_.flush();
    if (!out_) {
        Log::Error("cannot append to " + path_.string() + ": " + record.dump());
        out_.clear();
    }
}

}  // namespace engine
