/*
 * Makes up pointer gestures one at a time. Begin sets the level root and refills the frame count,
 * which is zero until then. Poll counts down and, once the last gesture has played out, has
 * NextGesture script a new one into pointer_, which supplies the events.
 */
#include "tools/monkey/RandomDrags.h"

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRaycaster.h"

using namespace engine;

namespace {

constexpr float kBodyShare = 0.6f;    // presses aimed at a body rather than anywhere: most grab something
constexpr float kBodyJitter = 0.3f;   // world units around the body's origin, so edges get grabbed too
constexpr float kFastShare = 0.8f;    // moves that take a few frames: flings

Vec2 InView(const Rect& view) { return {Random::Range(view.x, view.x + view.width), Random::Range(view.y, view.y + view.height)}; }

}  // namespace

void RandomDrags::Begin(SceneObject& root) {
    root_ = &root;
    left_ = frames_;
}

void RandomDrags::Poll(int64_t frame, std::vector<InputEvent>& out) {
    // Counts frames, not gestures; a gesture still under way at zero is polled on to its release.
    if (left_ > 0) --left_;
    if (idle() && left_ > 0) NextGesture();
    pointer_.Poll(frame, out);
}

void RandomDrags::NextGesture() {
    pointer_ = ScriptedInput();
    const Camera* camera = Camera::main();
    if (!camera || !root_) {
        // A one-frame wait uses up this turn without a press, and the next try follows it.
        pointer_.Wait(1);
        return;
    }
    const Rect view = camera->WorldView();
    std::vector<Rigidbody2D*> bodies;
    for (Rigidbody2D* body : root_->GetComponentsInChildren<Rigidbody2D>())
        if (body->bodyType() != RigidbodyType2D::Static) bodies.push_back(body);
    Vec2 start = InView(view);
    if (!bodies.empty() && Random::Value() < kBodyShare)
        start = bodies[Random::Range(0, static_cast<int>(bodies.size()))]->position() + Random::InsideUnitCircle() * kBodyJitter;
    const Vec2 press = camera->WorldToScreenPoint(start);
    if (UiRaycaster().HitsAny(press)) {
        pointer_.Wait(1);
        return;
    }
    pointer_.Press(press);
    // With zero moves the gesture is a tap, or a hold if the wait below is longer.
    for (int moves = Random::Range(0, 5); moves > 0; --moves)
        pointer_.MoveTo(camera->WorldToScreenPoint(InView(view)), Random::Value() < kFastShare ? Random::Range(1, 7) : Random::Range(8, 31));
    pointer_.Wait(Random::Range(0, 13)).Release().Wait(Random::Range(0, 21));
}
