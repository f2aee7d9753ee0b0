/*
 * Remembers the body's starting rotation and pulls it back by halves, so the correction eases off
 * as the tilt shrinks.
 */
#include "game/toolkit/surfaces/ObjStabilize.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void ObjStabilize::Awake() { rb = GetComponent<Rigidbody2D>(); }

void ObjStabilize::Start() {
    if (rb) restAngle = rb->rotation();
}

void ObjStabilize::FixedUpdate() {
    if (!angleStabilize || !rb) return;
    angleOffset = rb->rotation() - restAngle;
    // A tilt of 40 degrees is aimed at 20, then at 10 on the next step if nothing else turns the
    // body.
    rb->MoveRotation(restAngle + angleOffset * 0.5f);
}

void ObjStabilize::Reflect(TypeBuilder<ObjStabilize>& t) { t.Field("angleStabilize", &ObjStabilize::angleStabilize); }
