#pragma once
// WalkStep: a procedural foot. It sits on a hip or body point and keeps a virtual foot position
// behind it; once the body has moved a step's length away from it, the foot travels on an arc
// from there to where the body is, at the body's speed (at least a step's length per second).
#include "platform/content/TypeBuilder.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class WalkStep : public engine::Behaviour {
public:
    float stepStartOffset = 0;              /// How far behind the body, along x, the first virtual foot lies.
    float stepMinRange = 1;                 /// Distance that starts a step; also the lowest foot speed per second.
    float stepMaxHeight = 0.5f;             /// Height of the step arc.
    engine::AnimationCurve stepHeightAC;    /// Height profile of a step over 0..1.
    engine::Ref<engine::SceneObject> foot;  /// The foot that is moved.

    engine::Vec2 oldPos;                    // the body last frame
    engine::Vec2 frameDir;                  // the body's move this frame
    float currentVel = 0;                   // its speed, at least minVel
    float minVel = 1;                       // stepMinRange
    engine::Vec2 oldVirtualPos;             // the virtual foot
    engine::Vec2 currentDir;                // the body from the virtual foot
    engine::Vec2 stepFrom;                  // where the step under way began
    engine::Vec2 stepDir;                   // its unit direction
    float stepDist = 0;                     // its length
    float stepTime = 0;                     // 0..1 along it
    engine::Vec2 stepDirect;                // the point on its straight line
    engine::Vec2 stepHeight;                // the lift off that line
    bool canStep = false;                   // a step is under way

    void Start() override;       // the body's position and the first virtual foot
    void LateUpdate() override;  // starts and moves steps

    static void Reflect(engine::TypeBuilder<WalkStep>& t);

private:
    engine::Vec2 BodyPosition() const { return sceneObject().position().xy(); }
    void PutFoot(engine::Vec2 at);
};
