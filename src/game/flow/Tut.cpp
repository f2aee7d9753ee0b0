/*
 * Collects the object and its direct children, then copies their positions into the line once, at
 * start.
 */
#include "game/flow/Tut.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void Tut::Start() {
    points.clear();
    points.push_back(&sceneObject());
    for (size_t i = 0; i < sceneObject().childCount(); ++i) points.push_back(sceneObject().GetChild(i));
    if (!lineRenderer) return;
    // Sized first so the indices below exist: three children give 4 points, 0 to 3.
    lineRenderer->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) lineRenderer->SetPosition(static_cast<int>(i), points[i]->position());
}

void Tut::Reflect(TypeBuilder<Tut>& t) { t.Field("lineRenderer", &Tut::lineRenderer); }
