#pragma once
// The user interface's pointer: one per scene (the first enabled one is current). Each frame, at
// the pointer-event stage (UiModule), it hit-tests the primary pointer and sends events to the
// handlers found by walking up from the topmost hit:
//   press:   enter, down (nearest down handler, else the nearest click handler takes the press),
//            initialize-potential-drag to the nearest drag handler;
//   held:    enter/exit as the pointer moves; once the pointer is pixelDragThreshold or more
//            from where it went down, begin-drag and drag to the drag handler, and the press
//            gets its up at once and can no longer click;
//   release: up, click when released over the pressed handler and no drag began, end-drag,
//            exit (a finger leaves nothing hovered).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/ScratchStack.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRaycaster.h"

namespace engine {

template <class T> class TypeBuilder;

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;  /// Pixels a press must move before it becomes a drag.

    static EventSystem* current();                       // the first enabled one; null if none

    bool IsPointerOverUI();                              // a raycast target is under the primary pointer
    std::vector<RaycastResult> RaycastAll(Vec2 pixel);   // topmost first
    void Process();                                      // one frame of the primary pointer

    void OnEnable() override;
    void OnDisable() override;                           // ends a press or drag in progress

    static void Reflect(TypeBuilder<EventSystem>& t);

private:
    void Press();
    void Drag();
    void Release();
    void Hover(SceneObject* hit);
    void Cancel();
    template <class Handler> static SceneObject* HandlerAbove(SceneObject* from);
    template <class Handler, class Call> void Send(SceneObject* target, Call call);

    PointerEventData pointer_;
    std::vector<Ref<SceneObject>> hovered_;
    // Kept from frame to frame so a held pointer allocates nothing once they have grown.
    std::vector<Ref<SceneObject>> hoverScratch_;
    std::vector<RaycastResult> hits_;
    ScratchStack<Ref<Component>> receivers_;  // a handler may send further events
    UiRaycaster raycaster_;
};

}  // namespace engine
