/*
 * Collects the colliders at and below its object once and turns off collisions between them.
 * IgnoreEachOther also serves callers with their own list.
 */
#include "game/toolkit/filters/IgnoreColliders.h"

#include "platform/content/TypeBuilder.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

void IgnoreColliders::Start() {
    std::vector<Ref<Collider>> cols;
    for (Collider* collider : sceneObject().GetComponentsInChildren<Collider>()) cols.emplace_back(collider);
    IgnoreEachOther(cols);
}

void IgnoreColliders::IgnoreEachOther(const std::vector<Ref<Collider>>& cols) {
    // Writing i + 1 avoids size() - 1, which would wrap on an empty list. The last collider is
    // still covered, as j.
    for (size_t i = 0; i + 1 < cols.size(); ++i)
        for (size_t j = 0; j < cols.size(); ++j)
            if (i != j && cols[i] && cols[j]) Physics2D::IgnoreCollision(*cols[i], *cols[j]);
}
