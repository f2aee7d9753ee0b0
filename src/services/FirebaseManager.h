#pragma once
// Placeholder of the remote-configuration and analytics service object: it never fetches, so
// the stored remote values stay in force, and it writes analytics events to the log. The
// remote-configuration and analytics work replaces it.
#include <string>

#include "foundation/Gen.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace VEXA {

class FirebaseManager : public engine::Behaviour {
public:
    Gen OnFetchDone;                                   // raised once fetched values are applied

    bool IsFetchDone() const { return isFetchDone_; }  // fetched values applied in this run
    void LogEvent(const std::string& eventName);       // "analytics event NAME" in the log

    static void Reflect(engine::TypeBuilder<FirebaseManager>& t);

private:
    bool isFetchDone_ = false;
};

}  // namespace VEXA
