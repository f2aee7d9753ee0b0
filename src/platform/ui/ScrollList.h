#pragma once
// A vertical scroll view: dragging beyond the event system's drag threshold moves the content up
// and down inside the viewport, which clips it. After a drag the content keeps its speed and
// slows down (inertia); at the ends it springs back (elastic) or stops (clamped). The content is
// a child of the viewport, and the viewport is the list's own object or a child of it.
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <class T> class TypeBuilder;

class ScrollList : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Elastic, Clamped };

    Ref<RectTransform> content;        /// What scrolls.
    Ref<RectTransform> viewport;       /// The visible window; the list's own object when unset.
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;           /// Elastic: about the seconds the content takes to spring back.
    bool inertia = true;               /// Keep moving after a drag, slowing down.
    float decelerationRate = 0.135f;   /// Share of the speed kept after one second of inertia.

    float velocity() const { return velocity_; }  // canvas units per second, upwards positive
    bool dragging() const { return dragging_; }
    SceneObject& ViewportObject() const;

    void LateUpdate() override;  // inertia and springing back, on real time
    void OnDisable() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;  // a press stops the content
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<ScrollList>& t);

private:
    struct Extent {
        float min = 0, max = 0;
    };
    struct Geometry {
        Extent view;     // the viewport's rectangle, its own space
        Extent content;  // the content's bounds in the viewport's space
    };
    std::optional<Geometry> Measure() const;
    std::optional<float> ViewY(Vec2 pixel) const;
    float Offset(const Geometry& g, float delta) const;  // what brings the moved content back inside
    float ContentY() const { return content->anchoredPosition().y; }
    void SetContentY(float y);

    float velocity_ = 0;
    bool dragging_ = false;
    float pointerStartY_ = 0;
    float contentStartY_ = 0;
    float previousY_ = 0;
};

}  // namespace engine
