#pragma once
// Shared by the physics world's own files only (PhysicsWorld.cpp, PhysicsWorldColliders.cpp,
// PhysicsWorldJoints.cpp): conversions to and from Box2D and the work queued for colliders.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

// Work queued for a collider until the next sync.
constexpr uint32_t kWorkShape = 1u << 0;   // geometry or settings changed: rebuild
constexpr uint32_t kWorkPose = 1u << 1;    // its object moved or changed parent: rebuild if its place under the body changed
constexpr uint32_t kWorkLayer = 1u << 2;   // its object changed layer: refilter

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

inline Affine2 PoseOf(const b2Body* body) {
    const b2Transform& xf = body->GetTransform();
    return {xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y};
}

inline bool Near(const Affine2& x, const Affine2& y) {
    constexpr float kTolerance = 1e-5f;
    return std::fabs(x.a - y.a) <= kTolerance && std::fabs(x.b - y.b) <= kTolerance &&
           std::fabs(x.c - y.c) <= kTolerance && std::fabs(x.d - y.d) <= kTolerance &&
           std::fabs(x.tx - y.tx) <= kTolerance && std::fabs(x.ty - y.ty) <= kTolerance;
}

inline int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    std::erase(list, value);
}


}  // namespace engine
