#pragma once
// The scene-change fade: a full-screen cover fades in, the change runs while the screen is fully
// covered, and the cover fades out. It runs on real time, so a paused game still fades. The
// cover's red, green and blue come from content; the fade drives only its alpha.
#include <functional>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class ChangeSceneEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  /// The cover; its object is hidden while no fade runs.

    // Fades in over `duration` s, runs `fullBlindCallback` at full cover, fades out over
    // `duration1` s. Each call runs its own fade; two at once drive the same alpha.
    void Play(float duration, float duration1, std::function<void()> fullBlindCallback);

    static void Reflect(engine::TypeBuilder<ChangeSceneEffect>& t);

private:
    engine::Routine Fade(float duration, float duration1, std::function<void()> fullBlindCallback);
    void SetAlpha(float alpha);  // also on the cover, when there is one

    float alpha_ = 0;  // shared by every running fade, as the cover's alpha is
};
