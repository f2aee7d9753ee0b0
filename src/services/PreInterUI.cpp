#include "services/PreInterUI.h"

#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace VEXA {

void PreInterUI::Show(std::function<void()> callback) {
    sceneObject().SetActive(true);
    StartRoutine(announce(std::move(callback)));
}

void PreInterUI::Disable() { sceneObject().SetActive(false); }

engine::Routine PreInterUI::announce(std::function<void()> callback) {
    engine::Time::timeScale = 0;
    co_await countDown(duration);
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

PP_REGISTER_TYPE(VEXA::PreInterUI, "VEXA.PreInterUI", engine::Behaviour);

}  // namespace VEXA
