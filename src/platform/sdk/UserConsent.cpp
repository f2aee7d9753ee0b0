/*
 * Names the consent states and holds the one installed consent module.
 */
#include "platform/sdk/UserConsent.h"

namespace engine {

namespace {
// Not owned: the installer must call SetCurrent(nullptr) before the module is destroyed.
UserConsent* current = nullptr;
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
        case ConsentStatus::Unknown: break;
    }
    return "Unknown";
}

UserConsent* UserConsent::Current() { return current; }
void UserConsent::SetCurrent(UserConsent* module) { current = module; }

}  // namespace engine
