#pragma once
// A rough player's finger for a number of frames: presses at random points of the camera's view
// or on a random moving body of a level, fast drags across the view, holds, releases and taps,
// from the engine's random generator so a seed gives the same gestures. It never presses on the
// user interface (the in-level controls would leave the play), and a gesture it has begun always
// ends with a release.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInput.h"

class RandomDrags final : public engine::InputSource {
public:
    explicit RandomDrags(int64_t frames) : frames_(frames) {}

    void Begin(engine::SceneObject& root);  // a fresh run of its frames on the bodies under root
    bool idle() const { return pointer_.finished(); }   // no gesture under way
    bool done() const { return left_ <= 0 && idle(); }  // its frames are used and the finger is up
    void Stop() { left_ = 0; }                          // no new gesture; the one under way ends

    void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;

private:
    void NextGesture();

    int64_t frames_;
    int64_t left_ = 0;
    engine::Ref<engine::SceneObject> root_;
    engine::ScriptedInput pointer_;
};
