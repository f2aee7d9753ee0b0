/*
 * Names the mediation error codes and keeps the process-wide pointer that SetCurrent replaces and
 * Current reads.
 */
#include "platform/sdk/MediationAds.h"

namespace engine {

namespace {
// Not owned: SetCurrent neither deletes the previous SDK nor keeps the new one alive.
MediationAds* current = nullptr;
}  // namespace

const char* MediationErrorCodeName(MediationErrorCode code) {
    switch (code) {
        case MediationErrorCode::NoFill: return "NoFill";
        case MediationErrorCode::AdLoadFailed: return "AdLoadFailed";
        case MediationErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case MediationErrorCode::NetworkError: return "NetworkError";
        case MediationErrorCode::NetworkTimeout: return "NetworkTimeout";
        case MediationErrorCode::NoNetwork: return "NoNetwork";
        case MediationErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case MediationErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point out a code added without a name.
        case MediationErrorCode::Unspecified: break;
    }
    return "Unspecified";
}

MediationAds* MediationAds::Current() { return current; }
void MediationAds::SetCurrent(MediationAds* sdk) { current = sdk; }

}  // namespace engine
