#pragma once
// Round particles emitted from the object's position in bursts and at a rate, moving in world
// space under gravity, their size and colour changing over their life. Runs on game time and
// draws from the engine random generator, so a seed replays the same particles; drawn as one
// batch of triangles. Buffers are sized once when it plays, so steady frames allocate nothing.
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/render/Renderable.h"
#include "platform/render/Vertex.h"

namespace engine {

template <class T> class TypeBuilder;

class ParticleEffect : public Renderable {
public:
    enum class Shape {
        Circle,  /// From a disc of `radius`, each particle heading away from its centre.
        Cone,    /// From a segment of `radius` across the object's up axis, heading within `coneAngle` of it.
    };
    struct Burst {
        float time = 0;  /// Seconds into the cycle.
        int count = 10;  /// Particles emitted at once.

        static void Reflect(TypeBuilder<Burst>& t);
    };
    static constexpr Vec2 Gravity{0, -9.81f};  // world units per second², scaled by gravityModifier

    // Emission.
    bool playOnAwake = false;    /// Plays each time it is enabled, as a scene's effect that runs by itself.
    float duration = 1;          /// Seconds of one emission cycle.
    bool looping = false;        /// Starts the cycle again when it ends; otherwise emits once.
    float rateOverTime = 10;     /// Particles per second of the cycle.
    std::vector<Burst> bursts;
    int maxParticles = 1000;     /// Particles beyond this many alive are not emitted.
    Shape shape = Shape::Cone;
    float radius = 0.1f;         /// World units.
    float coneAngle = 25;        /// The most a cone particle's heading leans from the up axis, degrees.

    // Each particle.
    float startLifetime = 1;     /// Seconds.
    float startSpeed = 2;        /// World units per second.
    float startSize = 0.1f;      /// Diameter, world units.
    float endSize = 0.1f;        /// Diameter at the end of life, reached linearly.
    AnimationCurve sizeOverLifetime;  /// With keys, multiplies startSize over life 0..1 instead of reaching endSize.
    Color startColor = Color::White();
    Color endColor = Color::White();  /// Colour at the end of life, reached linearly.
    float gravityModifier = 0;

    void Play();                 // starts a cycle unless emitting already; throws std::invalid_argument for duration <= 0
    void Stop();                 // stops emitting; live particles finish their lives
    bool isPlaying() const { return playing_; }  // from Play until Stop, or a one-shot's last particle
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update() override;
    void Draw(RenderContext& context) override;

    static void Reflect(TypeBuilder<ParticleEffect>& t);

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    void Emit(int count);
    void EmitDuring(float from, float to);  // the rate's share and the bursts with from <= time < to
    float SizeAt(float life) const;

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
