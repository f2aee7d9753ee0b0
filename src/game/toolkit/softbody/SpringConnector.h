#pragma once
// SpringConnector: the springs of one body of a soft ring. Baking joins the body to every sibling
// within `radius` with a spring and records each spring's rest distance; at play time, every
// physics step, each spring stiffens the further it is stretched or squeezed from its rest
// distance, so the ring gives softly at first and holds firm before it folds.
#include <vector>

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"

class SpringConnector : public engine::Behaviour, public Buildable {
public:
    bool autoConfigureDistance = false;  /// New springs measure their own distance when built, else keep the rest distance.
    bool ignoreFirstJoint = false;       /// Clearing spares the first spring found.
    float frequency = 3;                 /// Spring frequency at rest, Hz.
    float radius = 1.3f;                 /// Search radius for neighbours, world units.
    float changeMax = 1;                 /// Deviation from the rest distance at which the stiffness is at its bound.
    float maxFrequency = 15;             /// Highest frequency, Hz.
    std::vector<engine::Ref<engine::SpringJoint2D>> joints;  /// The springs of the last build.
    std::vector<float> restDists;        /// Each spring's rest distance, parallel to joints.
    engine::Ref<engine::Rigidbody2D> rb; // the body on this object

    // Run time.
    float dist = 0;
    float ratio = 0;

    void Awake() override;               // takes rb
    void FixedUpdate() override;         // the stiffness of every spring

    float FrequencyAt(float distance, float restDist);  // the stiffness rule; sets ratio
    void BuildObject() override;         // Clear, then createJoints
    void Clear();                        // destroys every spring on the object and below (the first spared when asked)
    void createJoints();                 // a spring to each sibling collider's body within radius

    static void Reflect(engine::TypeBuilder<SpringConnector>& t);
};
