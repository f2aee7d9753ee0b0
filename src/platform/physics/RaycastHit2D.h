#pragma once
#include "platform/core/Math.h"

namespace engine {

class Collider;

/// What a ray or circle cast hit. Empty (false) when it hit nothing. The collider pointer is for
/// use at once; keep a Ref<Collider> across frames.
struct RaycastHit2D {
    Collider* collider = nullptr;
    Vec2 point;          ///< World point on the collider's surface.
    Vec2 normal;         ///< Unit surface normal there, pointing out of the collider.
    float distance = 0;  ///< Metres travelled from the origin (0 when the cast starts inside).
    float fraction = 0;  ///< distance / the cast's length.
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
