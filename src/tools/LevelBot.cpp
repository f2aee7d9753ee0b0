/*
 * Turns queued bot actions into pointer steps. Play or Tap fills the queue, and Poll hands one
 * action at a time to the scripted pointer, resolving its target to pixels at that moment. An
 * action that cannot be resolved is dropped and leaves its reason in problem_, and the queue
 * carries on; the caller decides whether that matters.
 */
#include "tools/LevelBot.h"

#include "platform/render/Camera.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycaster.h"

using namespace engine;

// Only the queue is replaced: steps already handed to the pointer still play out before the first
// new action.
void LevelBot::Play(const std::vector<BotAction>& actions, Ref<SceneObject> root) {
    queue_.clear();
    for (const BotAction& action : actions) queue_.push_back({action, {}});
    root_ = root;
    problem_.clear();
}

void LevelBot::Tap(SceneObject& object) {
    queue_.push_back({{BotAction::Kind::Press, {}, 1}, Ref<SceneObject>(object)});
    queue_.push_back({{BotAction::Kind::Release, {}, 1}, {}});
}

// Both tests are needed, as the queue can be empty while the pointer is still working through a
// long move.
bool LevelBot::finished() const { return queue_.empty() && pointer_.finished(); }

void LevelBot::Poll(int64_t frame, std::vector<InputEvent>& out) {
    if (pointer_.finished() && !queue_.empty()) {
        // Copied, because pop_front destroys the queued element.
        Step step = queue_.front();
        queue_.pop_front();
        Begin(step);
    }
    pointer_.Poll(frame, out);
}

void LevelBot::Begin(const Step& step) {
    const BotAction& action = step.action;
    switch (action.kind) {
        case BotAction::Kind::Press:
            if (std::optional<Vec2> at = Resolve(step)) pointer_.Press(*at);
            break;
        case BotAction::Kind::Move:
            if (std::optional<Vec2> to = Resolve(step)) pointer_.MoveTo(*to, action.frames);
            break;
        case BotAction::Kind::Release:
            pointer_.Release();
            break;
        case BotAction::Kind::Wait:
            pointer_.Wait(action.frames);
            break;
    }
}

std::optional<Vec2> LevelBot::ScreenPoint(const SceneObject& object) {
    // A RectTransform marks an interface element, placed by its laid-out frame; anything else is
    // placed through the camera by x and y.
    if (object.GetComponent<RectTransform>()) {
        std::optional<UiFrame> frame = CanvasTree::FrameOf(object);
        if (!frame) return std::nullopt;
        return frame->ScreenBounds().Center();
    }
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 p = object.position();
    return camera->WorldToScreenPoint({p.x, p.y});
}

// A user-interface element must be interactable and the topmost hit under its centre (no panel
// over it, not faded out of the hit tests); a world object must have no user interface over it.
bool LevelBot::Pressable(const SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    std::optional<Vec2> at = ScreenPoint(object);
    if (!at) return false;
    UiRaycaster raycaster;
    if (!object.GetComponent<RectTransform>()) return !raycaster.HitsAny(*at);
    // An element without a Selectable passes this test and is judged by the hit test alone.
    if (const Selectable* control = object.GetComponent<Selectable>(); control && !control->IsInteractable()) return false;
    std::vector<RaycastResult> hits = raycaster.RaycastAll(*at);
    // A hit on a child counts too, such as the label drawn over a button.
    return !hits.empty() && hits.front().object && hits.front().object->IsChildOf(object);
}

std::optional<Vec2> LevelBot::Resolve(const Step& step) {
    const BotTarget& target = step.action.target;
    if (step.object) {
        std::optional<Vec2> point = ScreenPoint(*step.object);
        if (!point) problem_ = step.object->name() + " is not on screen";
        return point;
    }
    // An empty path means the target is a world point, which is how the script reader stores a
    // pair of numbers.
    if (target.object.empty()) {
        Camera* camera = Camera::main();
        if (camera) return camera->WorldToScreenPoint(target.world);
        problem_ = "no camera to press at a world point";
        return std::nullopt;
    }
    // A level that has gone is reported the same way as a path that is not found.
    SceneObject* object = root_ ? root_->FindChild(target.object) : nullptr;
    if (!object) {
        problem_ = "no object " + target.object + " in the level";
        return std::nullopt;
    }
    std::optional<Vec2> point = ScreenPoint(*object);
    if (!point) problem_ = target.object + " is not on screen";
    return point;
}
