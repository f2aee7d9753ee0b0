/*
 * Keeps a line renderer's points on a chain of bodies. Take finds and sizes the line once, then
 * Follow copies the positions on each later call.
 */
#include "game/toolkit/shapes/ChainLine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace engine;

namespace ChainLine {

LineRenderer* Take(const Component& owner, const std::vector<Ref<Rigidbody2D>>& bodies) {
    auto* line = owner.GetComponent<LineRenderer>();
    if (!line) {
        Log::Error(owner.DebugName() + ": no LineRenderer on its object to draw the string with");
        return nullptr;
    }
    // Must come before Follow, which moves no more points than the line already has.
    line->SetPositionCount(static_cast<int>(bodies.size()));
    Follow(line, bodies);
    return line;
}

void Follow(LineRenderer* line, const std::vector<Ref<Rigidbody2D>>& bodies) {
    if (!line) return;
    // The shorter side limits the loop: 5 line points and 3 bodies move points 0 to 2.
    const int count = std::min(line->positionCount(), static_cast<int>(bodies.size()));
    for (int i = 0; i < count; ++i)
        if (const Rigidbody2D* body = bodies[i].get()) line->SetPosition(i, Vec3(body->position()));
}

}  // namespace ChainLine
