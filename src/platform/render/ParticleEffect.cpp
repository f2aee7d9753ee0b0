/*
 * Simulates particles in Update and turns them into one triangle batch in Draw. Play starts the
 * emission clock; each Update then moves and ages the live particles, removes expired ones and
 * emits what the elapsed part of the cycle owes. Two flags track the state: emitting_ while new
 * particles are due, and playing_, which for a one-shot lasts until its particles are gone.
 */
#include "platform/render/ParticleEffect.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer2D.h"

namespace engine {

namespace {

constexpr int Sides = 8;  // of each particle's disc
// The extra vertex is the disc's centre, shared by its triangles.
constexpr int VerticesPerParticle = Sides + 1;
constexpr int IndicesPerParticle = Sides * 3;

// Unit-circle points, computed on the first call and scaled for each particle in Draw.
const std::array<Vec2, Sides>& Rim() {
    static const std::array<Vec2, Sides> rim = [] {
        std::array<Vec2, Sides> r;
        for (int i = 0; i < Sides; ++i) {
            const float angle = 2 * Mathf::PI * static_cast<float>(i) / Sides;
            r[i] = {std::cos(angle), std::sin(angle)};
        }
        return r;
    }();
    return rim;
}

}  // namespace

void ParticleEffect::Play() {
    // Update subtracts the duration until the time fits in a cycle, which would never end with 0.
    if (duration <= 0) throw std::invalid_argument(DebugName() + ": duration must be above 0 to play");
    // A repeated call leaves the running cycle's clock alone. After Stop, Play begins a new cycle
    // beside the particles still alive.
    if (emitting_) return;
    // A negative limit becomes 0 before the cast, which would otherwise make it huge.
    const size_t most = static_cast<size_t>(std::max(maxParticles, 0));
    particles_.reserve(most);
    vertices_.reserve(most * VerticesPerParticle);
    indices_.reserve(most * IndicesPerParticle);
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleEffect::Stop() { playing_ = emitting_ = false; }

void ParticleEffect::OnEnable() {
    Renderable::OnEnable();
    if (playOnAwake) Play();
}

// Existing particles move before new ones are emitted, so a new particle is first drawn at its
// birthplace with age 0.
void ParticleEffect::Update() {
    const float dt = Time::deltaTime;
    if (dt <= 0) return;
    const Vec2 pull = Gravity * gravityModifier * dt;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already affects this frame's
        // move.
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });

    if (emitting_) {
        float from = cycleTime_, to = cycleTime_ + dt;
        // Handles a step that crosses the cycle's end, even several times. With duration 1,
        // cycleTime_ 0.9 and dt 0.3, a looping effect emits for 0.9..1, then for 0..0.2.
        while (to >= duration) {
            EmitDuring(from, duration);
            if (!looping) {
                // A one-shot drops the time left over past its end.
                emitting_ = false;
                break;
            }
            to -= duration;
            from = 0;
        }
        if (emitting_) {
            EmitDuring(from, to);
            cycleTime_ = to;
        }
    }
    // Reached by a one-shot once its last particle has expired; Stop clears both flags at once.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::EmitDuring(float from, float to) {
    // The range is half-open, so a burst on the boundary between two steps fires once, and one
    // timed exactly at the duration doesn't fire.
    for (const Burst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    rateCarry_ += rateOverTime * (to - from);
    // Carries the fraction over so low rates still emit: 10 per second at 60 frames owes about
    // 0.17 a frame, or one particle roughly every sixth frame.
    const int owed = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(owed);
    Emit(owed);
}

void ParticleEffect::Emit(int count) {
    const SceneObject& object = sceneObject();
    // Particles over the limit are discarded, not postponed, because the carry has already been
    // reduced.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Vec2 offset, heading;
        if (shape == Shape::Circle) {
            const Vec2 inDisc = Random::InsideUnitCircle();
            offset = inDisc * radius;
            heading = inDisc.Normalized();
            // A sample exactly at the centre has no direction, so it heads up.
            if (heading == Vec2{}) heading = {0, 1};
        } else {
            // The lean is drawn before the offset; changing the order of random calls would change
            // what a seed replays.
            const float lean = Random::Range(-coneAngle, coneAngle);
            offset = {Random::Range(-radius, radius), 0};
            heading = Mathf::Rotate({0, 1}, lean);
        }
        // Converted to world space at birth, so moving the object later doesn't drag along
        // particles already emitted.
        particles_.push_back({object.TransformPoint(offset), object.TransformDirection(heading) * startSpeed, 0});
    }
}

float ParticleEffect::SizeAt(float life) const {
    if (!sizeOverLifetime.keys().empty()) return startSize * sizeOverLifetime.Evaluate(life);
    return Mathf::LerpUnclamped(startSize, endSize, life);
}

void ParticleEffect::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        // A lifetime of 0 or less counts as the end of life, avoiding a division by zero.
        const float life = startLifetime > 0 ? Mathf::Clamp01(p.age / startLifetime) : 1.0f;
        // Sizes are diameters, hence the half.
        const float radiusPixels = SizeAt(life) * 0.5f * context.pixelsPerUnit;
        const Color color = Color::Lerp(startColor, endColor, life);
        const Vec2 centre = context.worldToScreen.TransformPoint(p.position);
        // Indices address the shared vertex list, so each disc offsets its own by this start.
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({centre, color, {}});
        for (int i = 0; i < Sides; ++i) {
            vertices_.push_back({centre + Rim()[i] * radiusPixels, color, {}});
            // A fan around the centre. The modulo closes it: side 7 joins first + 8 back to first
            // + 1.
            indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % Sides});
        }
    }
    context.renderer.DrawTriangles(nullptr, vertices_, indices_);
}

void ParticleEffect::Burst::Reflect(TypeBuilder<Burst>& t) {
    t.Field("time", &Burst::time).Field("count", &Burst::count);
}

// Exposes the settings and the two controls; running state such as the cycle time and live
// particles is left out.
void ParticleEffect::Reflect(TypeBuilder<ParticleEffect>& t) {
    t.Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("duration", &ParticleEffect::duration)
        .Field("looping", &ParticleEffect::looping)
        .Field("rateOverTime", &ParticleEffect::rateOverTime)
        .Field("bursts", &ParticleEffect::bursts)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("shape", &ParticleEffect::shape)
        .Field("radius", &ParticleEffect::radius)
        .Field("coneAngle", &ParticleEffect::coneAngle)
        .Field("startLifetime", &ParticleEffect::startLifetime)
        .Field("startSpeed", &ParticleEffect::startSpeed)
        .Field("startSize", &ParticleEffect::startSize)
        .Field("endSize", &ParticleEffect::endSize)
        .Field("sizeOverLifetime", &ParticleEffect::sizeOverLifetime)
        .Field("startColor", &ParticleEffect::startColor)
        .Field("endColor", &ParticleEffect::endColor)
        .Field("gravityModifier", &ParticleEffect::gravityModifier)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

}  // namespace engine
