#pragma once
// Physics2D: the game's view of the current runtime's physics world. Queries hit triggers too and
// by default skip layer 2 ("Ignore Raycast"). Collider pointers are for use at once; keep a
// Ref<Collider> across frames.
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider;

class Physics2D {
public:
    static constexpr LayerMask DefaultRaycastLayers{~(1u << 2)};

    // Queries.
    static Collider* OverlapCircle(Vec2 point, float radius, LayerMask mask = DefaultRaycastLayers);
    static std::vector<Collider*> OverlapCircleAll(Vec2 point, float radius, LayerMask mask = DefaultRaycastLayers);
    static Collider* OverlapPoint(Vec2 point, LayerMask mask = DefaultRaycastLayers);
    static std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = DefaultRaycastLayers);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Mathf::Infinity,
                                LayerMask mask = DefaultRaycastLayers);
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = Mathf::Infinity,
                                   LayerMask mask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = Mathf::Infinity,
                                                   LayerMask mask = DefaultRaycastLayers);  // nearest first

    // Filtering.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);  // kept until either is destroyed
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // World.
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
};

}  // namespace engine
