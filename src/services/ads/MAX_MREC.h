#pragma once
// The mediation SDK's medium rectangle at the bottom centre: created once the SDK is up, it
// shows itself a second of game clock after each load, hiding the banner; a failed load brings
// the banner instead. It auto-refreshes while shown.
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/MediationAds.h"

namespace VEXA {

class MAX_MREC : public engine::Behaviour {
public:
    static constexpr float kShowDelay = 1;  // seconds of game clock from a load to the show

    std::string mrecAdUnitId = "e06b93d4f2a17c85";  /// The MREC ad unit, 16 hexadecimal digits.
    bool enable = true;                             /// Off: no MREC is created or shown.

    bool loaded = false;                            // some load has succeeded; never cleared
    bool IsShowing = false;                         // the MREC is on screen
    bool held = false;                              // the game hid it: a load does not show it until the game asks again

    void InitializeMRecAds();  // creates the MREC, hidden, and activates this object
    void ShowMREC();           // unless off, inactive, ignored, shown already or never loaded
    void Show();               // the game asks for it: no longer held, then ShowMREC
    void HideMREC();           // if shown; stops the auto-refresh

    static void Reflect(engine::TypeBuilder<MAX_MREC>& t);

private:
    void onLoaded();
    void loadFailed(const engine::MediationError& error);
    engine::Routine showSoon();

    std::vector<engine::SdkSubscription> subscriptions_;
};

}  // namespace VEXA
