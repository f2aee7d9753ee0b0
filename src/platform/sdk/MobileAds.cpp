/*
 * Formats errors and response details as log text, and holds the unowned pointer that SetCurrent
 * installs and Current hands out.
 */
#include "platform/sdk/MobileAds.h"

namespace engine {

namespace {
MobileAds* current = nullptr;
}  // namespace

std::string MobileAdsError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

std::string MobileAdsResponseInfo::ToString() const {
    return "{ResponseId: " + responseId + ", Adapter: " + adapterClassName + "}";
}

// Any state other than Foreground reads as Background.
const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

MobileAds* MobileAds::Current() { return current; }
void MobileAds::SetCurrent(MobileAds* sdk) { current = sdk; }

}  // namespace engine
