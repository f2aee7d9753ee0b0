#pragma once
// The analytics service: events in four shapes and user properties. Nothing is read back.
// Main thread only.
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name) = 0;                                                      // no parameters
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;  // one text
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;               // one integer
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;    // in order
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static Analytics* Current();                 // the installed service; nullptr for none
    static void SetCurrent(Analytics* service);  // nullptr to uninstall
};

}  // namespace engine
