/*
 * Turns calls to three services into JSON records and appends them as lines to one file. The
 * recording methods build a record with EventRecords and hand it to Append, which first has Open
 * make sure there is a file. Both share failing_, which keeps repeated failures to one error line
 * and marks when a recovery line is due.
 */
#include "platform/sdk/EventLogFile.h"

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/sdk/EventRecords.h"

namespace engine {

// Opening here reports an unusable file at construction rather than at the first event; Open
// catches RegularFileError, so the object is still built, without a file.
EventLogFile::EventLogFile(const Files& dataFolder) : path_(dataFolder.Resolve(FileName)) { Open(); }

void EventLogFile::LogEvent(const std::string& name) { Append(EventRecords::AnalyticsEvent(name, nlohmann::json::array())); }

void EventLogFile::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    // array() is spelled out because nlohmann::json reads a bare list of pairs that begin with a
    // string as an object: this gives [["mode","easy"]], not {"mode":"easy"}.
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
    if (!Open()) return;
    std::string line = record.dump() + '\n';
    std::string problem = file_->Append(line);
    // A full disk fails every event: its cause is logged once, not once per event.
    if (!problem.empty() && !failing_) Log::Error("cannot append to " + path_.string() + " (" + problem + "): " + record.dump());
    if (problem.empty() && failing_) Log::Info("events are written to " + path_.string() + " again");
    // file_ is kept after a failed write, so the next event writes through it without opening
    // again.
    failing_ = !problem.empty();
}

bool EventLogFile::Open() {
    if (file_) return true;
    try {
        // file_ is assigned only once the construction succeeds, so a throw leaves it null and the
        // return below gives false.
        file_ = std::make_unique<RotatingFile>(path_, MaxBytes);
        if (failing_) Log::Info("events are written to " + path_.string() + " again");
        failing_ = false;
    } catch (const RegularFileError& error) {
        if (!failing_) Log::Error(std::string("events are not written to ") + error.what());
        failing_ = true;
    }
    return file_ != nullptr;
}

}  // namespace engine
