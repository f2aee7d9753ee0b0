/*
 * Turns the primary pointer's state into handler calls, one Process per frame. Process hit-tests
 * once, then runs Hover with Press or Drag, and Release last; these share pointer_, which
 * remembers the pressed object, the drag target and whether a click is still possible.
 * HandlerAbove picks a target by climbing the parents, and Send delivers the event to the handlers
 * on that one object. Disabling the system runs Cancel, so a press in progress still gets its
 * closing events.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

namespace {
// Kept in order of enabling, so when the front system is disabled the next oldest becomes current.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
    // Removed before Cancel runs, so handlers called from there no longer find this system as the
    // current one.
    std::erase(EnabledSystems(), this);
    Cancel();
}

// Tests the live position instead of reading pointer_.hit, which Process refreshes only in frames
// with a press, hold or release.
bool EventSystem::IsPointerOverUI() { return raycaster_.HitsAny(Input::pointerPosition()); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 pixel) { return raycaster_.RaycastAll(pixel); }

template <class Handler>
SceneObject* EventSystem::HandlerAbove(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->template As<Handler>()) return o;
    return nullptr;
}

// Collects the receivers first and calls them afterwards, so handlers can change the component
// list freely. Each one is checked again just before its call, because an earlier handler may have
// destroyed or disabled it.
template <class Handler, class Call>
void EventSystem::Send(SceneObject* target, Call call) {
    if (!target || target->IsDestroyed()) return;
    ScratchStack<Ref<Component>>::Lease receivers(receivers_);  // a handler may add components
    for (const auto& c : target->components())
        if (c->template As<Handler>()) receivers->emplace_back(c.get());
    for (const Ref<Component>& ref : *receivers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Caught per receiver, so one failing handler does not keep the event from the others or
        // stop the rest of the frame.
        try {
            call(*c->template As<Handler>());
        } catch (const std::exception& e) {
            Log::Error("pointer event of " + c->DebugName() + " failed: " + e.what());
        }
    }
}

void EventSystem::Process() {
    const bool down = Input::pointerDown(), held = Input::pointerHeld(), up = Input::pointerUp();
    const Vec2 position = Input::pointerPosition();
    // Updated even in idle frames, so the delta covers one frame's movement and not all the travel
    // since the last press.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    if (!down && !held && !up) return;
    raycaster_.Raycast(position, hits_);
    pointer_.hit = hits_.empty() ? nullptr : hits_.front().object;
    // A press frame does no dragging even if held is also set. Down and up in the same frame run
    // both Press and Release, so a very short tap can still click.
    if (down) {
        Hover(pointer_.hit);
        Press();
    } else if (held) {
        Hover(pointer_.hit);
        Drag();
    }
    if (up) {
        Release();
        Hover(nullptr);
    }
}

void EventSystem::Press() {
    PointerEventData& p = pointer_;
    p.pressPosition = p.position;
    // The jump to where the press landed does not count as movement.
    p.delta = {};
    p.dragging = false;
    p.eligibleForClick = true;
    p.useDragThreshold = true;
    SceneObject* target = HandlerAbove<IPointerDownHandler>(p.hit);
    Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // The fallback comes after the down event, so an object that only handles clicks can own the
    // press without being sent a down.
    if (!target) target = HandlerAbove<IPointerClickHandler>(p.hit);
    p.pointerPress = target;
    p.pointerDrag = HandlerAbove<IDragHandler>(p.hit);
    Send<IInitializePotentialDragHandler>(p.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Drag() {
    PointerEventData& p = pointer_;
    SceneObject* dragTarget = p.pointerDrag;
    if (!dragTarget) return;
    const bool beginning = !p.dragging;
    if (beginning) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag begins.
        if (p.useDragThreshold && (p.position - p.pressPosition).SqrLength() < threshold * threshold) return;
        p.dragging = true;
        p.eligibleForClick = false;
        Send<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // An object that handles both press and drag keeps its press and gets its up on release
        // instead.
        if (SceneObject* pressed = p.pointerPress; pressed && pressed != dragTarget) {
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.pointerPress = nullptr;
        }
    }
    // The first drag event goes out with the begin even if the pointer rested this frame; later
    // ones need movement.
    if (beginning || p.delta.SqrLength() > 0) Send<IDragHandler>(p.pointerDrag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release() {
    PointerEventData& p = pointer_;
    SceneObject* pressed = p.pointerPress;
    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // The hit is this frame's, so sliding off the pressed object before letting go gives no click.
    if (pressed && p.eligibleForClick && HandlerAbove<IPointerClickHandler>(p.hit) == pressed)
        Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (p.dragging) Send<IEndDragHandler>(p.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    // Cleared only after the sends, so the handlers still see the press and drag they are ending.
    p.pointerPress = nullptr;
    p.pointerDrag = nullptr;
    p.dragging = false;
    p.eligibleForClick = false;
}

// Compares the chain of objects under the pointer with the last one. Moving from A/B/C to A/B/D
// exits C and enters D, while A and B get nothing.
void EventSystem::Hover(SceneObject* hit) {
    std::vector<Ref<SceneObject>>& now = hoverScratch_;
    now.clear();
    for (SceneObject* o = hit; o; o = o->parent()) now.push_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // The chains run from the hit upwards, so exits go child first; the reversed loop below enters
    // parents first.
    for (const Ref<SceneObject>& o : hovered_)
        if (!contains(now, o)) Send<IPointerExitHandler>(o.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    for (auto o = now.rbegin(); o != now.rend(); ++o)
        if (!contains(hovered_, *o)) Send<IPointerEnterHandler>(o->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    hovered_.swap(now);
}

// Closes like Release but sends no click, since the press was cut short.
void EventSystem::Cancel() {
    PointerEventData& p = pointer_;
    Send<IPointerUpHandler>(p.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    if (p.dragging) Send<IEndDragHandler>(p.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.pointerPress = nullptr;
    p.pointerDrag = nullptr;
    p.dragging = false;
    p.eligibleForClick = false;
    Hover(nullptr);
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

}  // namespace engine
