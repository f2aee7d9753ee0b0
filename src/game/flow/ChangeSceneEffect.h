#pragma once
// The scene-change fade: a full-screen cover fades in, the change runs while the screen is fully
// covered, and the cover fades out. It runs on real time, so a paused game still fades. The
// cover's red, green and blue come from content; the fade drives only its alpha.
//
// Each Play runs a fade of its own alpha, so fades that overlap (Back pressed while a play's end
// fades) each complete and run their continuation; the cover shows the most covering of them,
// takes presses only while it can be seen, and goes when the last one ends.
#include <functional>
#include <memory>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class ChangeSceneEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  /// The cover; its object is hidden while no fade runs.

    // Fades in over `duration` s, runs `fullBlindCallback` at full cover, fades out over
    // `duration1` s.
    void Play(float duration, float duration1, std::function<void()> fullBlindCallback);

    static void Reflect(engine::TypeBuilder<ChangeSceneEffect>& t);

private:
    engine::Routine Fade(float duration, float duration1, std::function<void()> fullBlindCallback);
    void ShowCover();  // the cover at the running fades' highest alpha; hidden when none runs

    std::vector<std::weak_ptr<const float>> running_;  // each running fade's alpha
};
