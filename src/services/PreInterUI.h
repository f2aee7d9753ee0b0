#pragma once
// The announcement screen before an interstitial: it pauses the game for `duration` seconds of
// real time, resumes it and asks for the advert, then hides itself one real second later at
// the latest. The interstitial controllers hide it earlier, as soon as the advert displays or
// fails; hiding it ends the sequence. Hidden during the pause, it asks for the advert at once:
// the request's continuation runs exactly once whatever cuts the announcement short.
#include <functional>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace VEXA {

class PreInterUI : public engine::Behaviour {
public:
    static constexpr float kLingerSeconds = 1;  // real seconds the screen stays after the advert is asked for

    float duration = 1.5f;  /// Real seconds the screen shows, game paused, before the advert; 0 or less: none.

    void Show(std::function<void()> callback);  // shows the screen; callback asks for the advert; restarts a running one
    void Disable();                             // hides the screen, ending the sequence
    void OnDisable() override;                  // a sequence cut short in its pause resumes the game and asks

    static void Reflect(engine::TypeBuilder<PreInterUI>& t);

private:
    engine::Routine announce();
    void Ask();  // resumes the game and runs the pending request
    static engine::Routine countDown(float seconds);  // real seconds, one frame's real time at a time

    engine::RoutineHandle sequence_;  // the running announcement, or none
    bool pausing_ = false;            // the sequence holds the game paused
    std::function<void()> pending_;   // the request the pause holds back
};

}  // namespace VEXA
