/*
 * Start takes the thickness from the capsule, and FixedUpdate then stretches and turns it to
 * follow the target.
 */
#include "game/toolkit/fluids/PipeCol.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void PipeCol::Start() {
    if (!capCol && sceneObject().childCount() > 0)
        capCol = sceneObject().GetChild(0)->GetComponent<CapsuleCollider2D>();
    if (!capCol) return;
    capCol->SetDirection(CapsuleDirection2D::Horizontal);  // its length runs along its object's right axis
    // Read once, because FixedUpdate overwrites the capsule's own size.
    size = capCol->size();
}

void PipeCol::FixedUpdate() {
    if (!capCol || !target) return;
    dir = target->position().xy() - sceneObject().position().xy();
    const float length = dir.Length();
    const float height = size.y;
    // At distance 3 and height 0.5 the capsule is 3.5 long and centred at 1.5, reaching 0.25 past
    // both ends.
    const Vec2 spanned{length + height, height};
    if (capCol->size() != spanned) capCol->SetSize(spanned);  // a shape change rebuilds the fixtures
    if (capCol->offset() != Vec2{length / 2, 0}) capCol->SetOffset({length / 2, 0});
    if (length > 0) capCol->sceneObject().SetRotation(Mathf::SignedAngle({1, 0}, dir));
}

void PipeCol::Reflect(TypeBuilder<PipeCol>& t) { t.Field("target", &PipeCol::target).Field("capCol", &PipeCol::capCol); }
