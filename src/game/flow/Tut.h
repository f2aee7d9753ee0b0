#pragma once
// A tutorial path: on start its line runs through its own position and then its children's, in
// child order.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"

class Tut : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;  /// The drawn path; none draws nothing.
    std::vector<engine::Ref<engine::SceneObject>> points;  // itself, then its children; built at start

    void Start() override;

    static void Reflect(engine::TypeBuilder<Tut>& t);
};
