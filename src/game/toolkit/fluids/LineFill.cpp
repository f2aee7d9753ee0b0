/*
 * Turns fillValue into a fresh list of positions in each LateUpdate; Fill only tweens that value,
 * so the drawing never needs to know about the animation.
 */
#include "game/toolkit/fluids/LineFill.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void LineFill::Start() { lineLenght = lengthSegment * static_cast<float>(points.size()); }

void LineFill::LateUpdate() {
    if (!line) return;
    const int n = static_cast<int>(points.size());
    drawn_.clear();
    if (n > 0) {
        // A full line needs its own case: the formula below would give n + 1 points and read past
        // the end of the list.
        if (fillValue >= 1) {
            fillPoint = n;
            fillOffset = lengthSegment;
        } else {
            const float filled = static_cast<float>(n) * fillValue;
            const float whole = std::floor(filled);
            // Four points at 0.6 give filled = 2.4, so three points are drawn and a tail of 0.4
            // segment lengths follows the third.
            fillPoint = static_cast<int>(whole) + 1;
            fillOffset = lengthSegment * (filled - whole);
        }
        for (i = 0; i < fillPoint; ++i) drawn_.push_back(points[i] ? points[i]->position() : Vec3{});
        if (fillOffset > 0) {
            const SceneObject* last = points[fillPoint - 1].get();
            const Vec2 end = last ? last->position().xy() - last->up() * fillOffset : Vec2{};
            drawn_.push_back(Vec3(end));
        }
    }
    line->SetPositions(drawn_);
}

void LineFill::Fill(float duration) {
    Tweens::To([this] { return fillValue; }, [this](float v) { fillValue = v; }, 1.0f, duration).SetTarget(this);
}

void LineFill::Reflect(TypeBuilder<LineFill>& t) {
    t.Field("lengthSegment", &LineFill::lengthSegment)
        .Field("line", &LineFill::line)
        .Field("points", &LineFill::points)
        .Method("Fill", &LineFill::Fill);
}
