#pragma once
// PipeCol: a capsule that always spans from its object to `target`, with its round ends around
// both, as thick as the capsule was made. The capsule is capCol, else the one on the first child.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider2D.h"

class PipeCol : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> target;         /// The far end.
    engine::Ref<engine::CapsuleCollider2D> capCol;   /// The capsule; unset: the first child's.
    engine::Vec2 size;                               // the capsule's size when it started
    engine::Vec2 dir;                                // from this object to the target at the last step

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<PipeCol>& t);
};
