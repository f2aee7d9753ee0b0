#pragma once
// The remote-configuration and analytics service object. Once per run it updates the play-day
// counters, checks the service's dependencies, sets the two retention user properties, registers
// the stored remote values as defaults and fetches once; after activation it copies the fetched
// values into the store, sets IsFetchDone and raises OnFetchDone. A failed fetch leaves the
// stored values in force for the run. Events go to the analytics service unchanged.
#include <string>
#include <vector>

#include "foundation/Gen.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/RemoteConfig.h"

namespace VEXA {

class FirebaseManager : public engine::Behaviour {
public:
    Gen OnFetchDone;  // raised once fetched values are applied
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;  // until the check answers

    bool IsFetchDone() const { return isFetchDone_; }  // fetched values applied in this run

    void Awake() override;  // the day counters move to today
    void Start() override;  // starts the dependency check

    // Also "analytics event NAME" in the log.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void LogEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters);

    static void Reflect(engine::TypeBuilder<FirebaseManager>& t);

private:
    void DependenciesChecked(engine::DependencyStatus status);
    void InitializeFirebase();                           // user properties and defaults
    void FetchDataAsync();
    void FetchComplete(engine::FetchTaskState state);
    void ApplyFetchedValues();

    bool isFetchDone_ = false;
};

}  // namespace VEXA
