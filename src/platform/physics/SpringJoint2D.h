#pragma once
#include "platform/physics/Joint.h"

class b2DistanceJoint;

namespace engine {

template <class T>
class TypeBuilder;

/// Keeps the anchors at a distance, softly: a spring of the given frequency and damping ratio
/// for the masses of the two bodies (Box2D stiffness and damping are recomputed whenever these or
/// the masses change). A frequency of 0 makes it a rigid rod.
class SpringJoint2D final : public Joint {
public:
    static void Reflect(TypeBuilder<SpringJoint2D>& t);  // content fields and event methods
    float distance() const { return distance_; }          // rest length, metres
    void SetDistance(float metres);                       // switches the auto-configuration off
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool automatic);        // on: the distance when first built
    float frequency() const { return frequency_; }        // Hz; 0 means rigid
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }  // 0 oscillates, 1 is critically damped
    void SetDampingRatio(float ratio);

private:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    void Refresh() override;
    void Configure(b2DistanceJoint& joint) const;  // length, limits, stiffness and damping from the settings
    float distance_ = 1;
    bool autoDistance_ = true;
    bool distanceStale_ = false;  // auto-configuration switched back on: measure again at the next build
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

}  // namespace engine
