#include "services/PreInterUI.h"

#include <utility>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace VEXA {

void PreInterUI::Show(std::function<void()> callback) {
    sceneObject().SetActive(true);
    // A sequence still running would hide the screen, and end this one, in the middle of it; a
    // request it still holds is asked for first.
    StopRoutine(sequence_);
    if (pausing_) Ask();
    pending_ = std::move(callback);
    sequence_ = StartRoutine(announce());
}

void PreInterUI::Disable() { sceneObject().SetActive(false); }

void PreInterUI::OnDisable() {
    if (pausing_) Ask();
}

void PreInterUI::Ask() {
    pausing_ = false;
    engine::Time::timeScale = 1;
    if (std::function<void()> callback = std::exchange(pending_, nullptr)) callback();
}

engine::Routine PreInterUI::announce() {
    engine::Time::timeScale = 0;
    pausing_ = true;
    co_await countDown(duration);
    Ask();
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
