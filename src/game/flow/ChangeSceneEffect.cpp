/*
 * Each Play starts a routine that owns its alpha through a shared pointer, while the component
 * keeps only weak pointers to those alphas. A routine changes its own alpha and then calls
 * ShowCover, which works out the one cover from whichever alphas are still alive.
 */
#include "game/flow/ChangeSceneEffect.h"

#include <algorithm>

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
    auto alpha = std::make_shared<float>(0.0f);
    running_.push_back(alpha);
    ShowCover();
    // MoveTowards stops at its target, so the loop ends at exactly 1: a 0.5 s fade with 0.1 s
    // frames adds 0.2 a frame.
    while (*alpha < 1) {
        *alpha = Mathf::MoveTowards(*alpha, 1, 1 / duration * Time::unscaledDeltaTime);
        ShowCover();
        co_await NextFrame();
    }
    if (fullBlindCallback) fullBlindCallback();
    while (*alpha > 0) {
        *alpha = Mathf::MoveTowards(*alpha, 0, 1 / duration1 * Time::unscaledDeltaTime);
        ShowCover();
        co_await NextFrame();
    }
    // The alpha is released first so that ShowCover drops this fade and, if it was the last, hides
    // the cover.
    alpha.reset();
    ShowCover();
}

// Without a cover the fades keep their timing, so the changes they carry happen all the same.
void ChangeSceneEffect::ShowCover() {
    std::erase_if(running_, [](const std::weak_ptr<const float>& fade) { return fade.expired(); });
    if (!image) return;
    float alpha = 0;
    // Two fades at 0.3 and 0.8 show 0.8.
    for (const std::weak_ptr<const float>& fade : running_) alpha = std::max(alpha, *fade.lock());
    image->color.a = alpha;
    image->raycastTarget = alpha > 0;  // a cover that cannot be seen does not swallow presses
    if (running_.empty()) image->sceneObject().SetActive(false);
}

void ChangeSceneEffect::Reflect(TypeBuilder<ChangeSceneEffect>& t) { t.Field("image", &ChangeSceneEffect::image); }
