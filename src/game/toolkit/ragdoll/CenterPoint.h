#pragma once
// CenterPoint: keeps its object at the centre of several others, every frame.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class CenterPoint : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> points;  /// What it follows.
    engine::Vec3 center;                                    // their average world position, x, y and z

    void Update() override;  // follows the points still there

    static void Reflect(engine::TypeBuilder<CenterPoint>& t);
};
