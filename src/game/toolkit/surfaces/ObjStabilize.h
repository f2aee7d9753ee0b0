#pragma once
// ObjStabilize: straightens its body: on every physics step, while angleStabilize is set, half of
// the tilt from the rotation it had when it started is taken away by a rotation move.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class ObjStabilize : public engine::Behaviour {
public:
    bool angleStabilize = false;          /// Straighten the body.

    engine::Ref<engine::Rigidbody2D> rb;  // the body on this object
    float restAngle = 0;                  // degrees, its rotation at the start
    float angleOffset = 0;                // degrees, the tilt seen last

    void Awake() override;        // takes the body
    void Start() override;        // takes the rest angle
    void FixedUpdate() override;  // straightens

    static void Reflect(engine::TypeBuilder<ObjStabilize>& t);
};
