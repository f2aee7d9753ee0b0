#include "game/flow/ChangeSceneEffect.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace engine;

void ChangeSceneEffect::Play(float duration, float duration1, std::function<void()> fullBlindCallback) {
    if (image) image->sceneObject().SetActive(true);
    StartRoutine(Fade(duration, duration1, std::move(fullBlindCallback)));
}

Routine ChangeSceneEffect::Fade(float duration, float duration1, std::function<void()> fullBlindCallback) {
    SetAlpha(0);
    while (alpha_ < 1) {
        SetAlpha(Mathf::MoveTowards(alpha_, 1, 1 / duration * Time::unscaledDeltaTime));
        co_await NextFrame();
    }
    if (fullBlindCallback) fullBlindCallback();
    while (alpha_ > 0) {
        SetAlpha(Mathf::MoveTowards(alpha_, 0, 1 / duration1 * Time::unscaledDeltaTime));
        co_await NextFrame();
    }
    if (image) image->sceneObject().SetActive(false);
}

// Without a cover the fade keeps its timing, so the changes it carries happen all the same.
void ChangeSceneEffect::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (image) image->color.a = alpha;
}

void ChangeSceneEffect::Reflect(TypeBuilder<ChangeSceneEffect>& t) { t.Field("image", &ChangeSceneEffect::image); }
