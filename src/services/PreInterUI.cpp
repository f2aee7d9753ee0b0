#include "services/PreInterUI.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace VEXA {

void PreInterUI::Show(std::function<void()> callback) {
    sceneObject().SetActive(true);
    // A sequence still running would hide the screen, and end this one, in the middle of it.
    StopRoutine(sequence_);
    sequence_ = StartRoutine(announce(std::move(callback)));
}

void PreInterUI::Disable() { sceneObject().SetActive(false); }

void PreInterUI::OnDisable() {
    if (!pausing_) return;
    pausing_ = false;
    engine::Time::timeScale = 1;
}

engine::Routine PreInterUI::announce(std::function<void()> callback) {
    engine::Time::timeScale = 0;
    pausing_ = true;
    co_await countDown(duration);
    pausing_ = false;
    engine::Time::timeScale = 1;
    if (callback) callback();
    co_await countDown(kLingerSeconds);
    Disable();
}

engine::Routine PreInterUI::countDown(float seconds) {
    while (seconds > 0) {
        co_await engine::NextFrame{};
        seconds -= engine::Time::unscaledDeltaTime;
    }
}

void PreInterUI::Reflect(engine::TypeBuilder<PreInterUI>& t) {
    t.Field("duration", &PreInterUI::duration).Method("Disable", &PreInterUI::Disable);
}


}  // namespace VEXA
