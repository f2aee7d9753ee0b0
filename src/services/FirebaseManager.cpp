#include "services/FirebaseManager.h"

#include "platform/content/TypeRegistration.h"
#include "platform/core/Log.h"

namespace VEXA {

void FirebaseManager::LogEvent(const std::string& eventName) { engine::Log::Info("analytics event " + eventName); }

void FirebaseManager::Reflect(engine::TypeBuilder<FirebaseManager>& t) { t.Method("LogEvent", &FirebaseManager::LogEvent); }

PP_REGISTER_TYPE(VEXA::FirebaseManager, "VEXA.FirebaseManager", engine::Behaviour);

}  // namespace VEXA
