#pragma once
// LineFill: a line drawn part-way along a path of points, redrawn late in every frame from
// fillValue (0 to 1). Each path point stands for lengthSegment of the line; a partly filled
// segment ends against the up axis of the last full point. Fill animates fillValue up to 1.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"

class LineFill : public engine::Behaviour {
public:
    float lengthSegment = 1;                                 /// Length one path point stands for, world units.
    engine::Ref<engine::LineRenderer> line;                  /// The drawn line.
    std::vector<engine::Ref<engine::SceneObject>> points;    /// The path, in order.
    float fillValue = 0;                                     // how much of the path is filled, 0 to 1
    float lineLenght = 0;                                    // lengthSegment × the number of points, from Start
    int fillPoint = 0;                                       // full points drawn
    float fillOffset = 0;                                    // length of the partly filled segment
    int i = 0;                                               // the point being drawn

    void Start() override;
    void LateUpdate() override;     // the redraw
    void Fill(float duration);      // fillValue to 1 over duration seconds, default easing

    static void Reflect(engine::TypeBuilder<LineFill>& t);

private:
    std::vector<engine::Vec3> drawn_;  // kept between frames so a redraw does not allocate
};
