/*
 * Scrolls content vertically by changing its anchored y. Drag events place the content straight
 * from the pointer, and LateUpdate samples its speed meanwhile, then uses that speed for inertia
 * or springing back once the drag ends. Both paths call Measure for the view and content extents
 * in viewport space and Offset for the correction that returns the content to its limits.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTree.h"

namespace engine {

namespace {

// How far content dragged past an end follows the pointer: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // The result grows with the overstretch but stays below viewSize: 100 past the end of a 400
    // view gives about 48. The division needs a positive viewSize, which OnDrag ensures by calling
    // ViewY first.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}

}  // namespace

SceneObject& ScrollList::ViewportObject() const {
    const RectTransform* view = viewport.get();
    return view ? view->sceneObject() : sceneObject();
}

std::optional<ScrollList::Geometry> ScrollList::Measure() const {
    if (!content) return std::nullopt;
    const std::optional<UiFrame> view = CanvasTree::FrameOf(ViewportObject());
    const std::optional<UiFrame> inner = CanvasTree::FrameOf(content->sceneObject());
    if (!view || !inner) return std::nullopt;
    // Goes from content space to the screen and back into viewport space. All four corners are
    // then measured, because rotation can make any of them the lowest or highest.
    const Affine2 toView = view->toScreen.Inverse() * inner->toScreen;
    const Rect& r = inner->rect;
    float lo = toView.TransformPoint({r.x, r.y}).y, hi = lo;
    for (Vec2 corner : {Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        const float y = toView.TransformPoint(corner).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    Geometry g{{view->rect.y, view->rect.y + view->rect.height}, {lo, hi}};
    // Content shorter than the view behaves as if as tall, placed by its pivot.
    const float excess = (g.view.max - g.view.min) - (hi - lo);
    if (excess > 0) {
        // The extent is padded to the view's height on the side away from the pivot. With a view
        // of 0..400, content at 300..400 and a pivot y of 1, the centre becomes 350 - 150 = 200
        // and the extent 0..400, so top-aligned content rests at the top.
        const float centre = (lo + hi) / 2 - excess * (content->pivot.y - 0.5f);
        const float half = (g.view.max - g.view.min) / 2;
        g.content = {centre - half, centre + half};
    }
    return g;
}

std::optional<float> ScrollList::ViewY(Vec2 pixel) const {
    const std::optional<UiFrame> view = CanvasTree::FrameOf(ViewportObject());
    if (!view || view->rect.height <= 0) return std::nullopt;
    return view->ScreenToLocal(pixel).y;
}

float ScrollList::Offset(const Geometry& g, float delta) const {
    // Positive when moving by delta would leave a gap at the top: a view top of 400 and a content
    // top of 380 give 20. The tolerance below keeps rounding errors from counting as a gap.
    const float toTop = g.view.max - (g.content.max + delta);
    const float toBottom = g.view.min - (g.content.min + delta);
    if (toTop > 0.001f) return toTop;
    if (toBottom < -0.001f) return toBottom;
    return 0;
}

void ScrollList::SetContentY(float y) { content->SetAnchoredPosition({content->anchoredPosition().x, y}); }

void ScrollList::LateUpdate() {
    if (!content) return;
    // Layout has to be current before Measure, or the limits would come from old sizes and
    // positions.
    if (Canvas* canvas = GetComponentInParent<Canvas>()) canvas->UpdateLayout();
    const std::optional<Geometry> g = Measure();
    if (!g) return;
    const float dt = Time::unscaledDeltaTime;
    // A zero time step would divide by zero in the speed sample below.
    if (dt > 0) {
        const float offset = Offset(*g, 0);
        if (!dragging_ && (offset != 0 || velocity_ != 0)) {
            const float current = ContentY();
            float y = current;
            if (movementType == MovementType::Elastic && offset != 0) {
                float speed = velocity_;
                // SmoothDamp updates speed in place, so leftover inertia carries into the spring.
                y = Mathf::SmoothDamp(current, current + offset, speed, elasticity, Mathf::Infinity, dt);
                velocity_ = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 100 falls to 13.5 after one second.
                velocity_ *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_) < 1) velocity_ = 0;
                y += velocity_ * dt;
            } else {
                velocity_ = 0;
            }
            // Corrects the proposed move before it is applied, so clamped content does not show
            // past its end for a frame.
            if (movementType == MovementType::Clamped) y += Offset(*g, y - current);
            SetContentY(y);
        }
        // Blends towards the latest speed rather than taking it outright, which evens out jerky
        // pointer movement: a dt of 0.02 moves it a fifth of the way.
        if (dragging_ && inertia) velocity_ = Mathf::Lerp(velocity_, (ContentY() - previousY_) / dt, dt * 10);
    }
    previousY_ = ContentY();
}

void ScrollList::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollList::OnInitializePotentialDrag(PointerEventData&) { velocity_ = 0; }

void ScrollList::OnBeginDrag(PointerEventData& eventData) {
    if (!content) return;
    const std::optional<float> y = ViewY(eventData.position);
    if (!y) return;
    pointerStartY_ = *y;
    // The starting positions stay fixed for the whole drag, so OnDrag works from the total
    // movement and the rubber reduction does not build up from event to event.
    contentStartY_ = ContentY();
    dragging_ = true;
}

void ScrollList::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    const std::optional<float> pointerY = ViewY(eventData.position);
    const std::optional<Geometry> g = Measure();
    if (!pointerY || !g) return;
    const float current = ContentY();
    float y = contentStartY_ + (*pointerY - pointerStartY_);
    const float offset = Offset(*g, y - current);
    // First puts the content exactly at its limit; an elastic list then gives back the reduced
    // part of the overstretch.
    y += offset;
    if (movementType == MovementType::Elastic && offset != 0) y -= RubberDelta(offset, g->view.max - g->view.min);
    SetContentY(y);
}

// The sampled velocity is kept, for LateUpdate to carry on from.
void ScrollList::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollList::Reflect(TypeBuilder<ScrollList>& t) {
    t.Field("content", &ScrollList::content)
        .Field("viewport", &ScrollList::viewport)
        .Field("movementType", &ScrollList::movementType)
        .Field("elasticity", &ScrollList::elasticity)
        .Field("inertia", &ScrollList::inertia)
        .Field("decelerationRate", &ScrollList::decelerationRate);
}

}  // namespace engine
