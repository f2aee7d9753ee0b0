#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "WorldFixture.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

// Counts the program's allocations while a test asks it to.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms too (the standard library's temporary buffers use them), so every block
// that reaches the deletes below came from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Color;
using engine::ParticleEffect;
using engine::Vec2;
using rendertest::WorldFixture;

class ParticleEffectTest : public WorldFixture {
protected:
    ParticleEffect& effect = Spawn<ParticleEffect>("Effect");

    ParticleEffectTest() {
        effect.rateOverTime = 0;
        effect.startSize = effect.endSize = 0.4f;  // 4 pixels across
    }

    std::vector<Color> Frame() {
        render.DrawNow();
        std::vector<Color> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
};

TEST_F(ParticleEffectTest, ABurstReplaysExactlyForTheSameSeed) {
    effect.bursts = {{0, 25}};
    effect.shape = ParticleEffect::Shape::Circle;
    effect.radius = 0.5f;
    effect.startSpeed = 3;
    effect.gravityModifier = 0.3f;
    auto run = [&](uint32_t seed) {
        engine::Random::Seed(seed);
        effect.Play();
        runtime.RunFrames(20);
        std::vector<Color> frame = Frame();
        effect.Stop();
        runtime.RunFrames(120);  // every particle gone
        return frame;
    };
    const std::vector<Color> first = run(7);
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleEffectTest, OneShotParticlesDieAfterTheirLifetime) {
    effect.bursts = {{0, 10}};
    effect.duration = 0.1f;
    effect.startLifetime = 0.5f;
    effect.Play();
    runtime.RunFrames(1);
    EXPECT_EQ(effect.particleCount(), 10);
    runtime.RunFrames(28);  // 29 frames: just short of half a second
    EXPECT_EQ(effect.particleCount(), 10);
    EXPECT_TRUE(effect.isPlaying());
    runtime.RunFrames(3);
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_FALSE(effect.isPlaying());
    render.DrawNow();
    EXPECT_EQ(DrawnInRow(32), 0);
}

TEST_F(ParticleEffectTest, LoopingRepeatsItsBurstsAndRate) {
    effect.looping = true;
    effect.duration = 0.5f;
    effect.bursts = {{0, 5}};
    effect.rateOverTime = 12;
    effect.startLifetime = 10;
    effect.Play();
    runtime.RunFrames(66);  // 1.1 s: bursts at 0, 0.5 and 1.0; the rate's 13.2 particles
    EXPECT_EQ(effect.particleCount(), 15 + 13);
    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    runtime.RunFrames(30);
    EXPECT_EQ(effect.particleCount(), 28);  // stopping ends emission, not the live particles
}

TEST_F(ParticleEffectTest, GravityPullsParticlesDown) {
    effect.bursts = {{0, 1}};
    effect.radius = 0;
    effect.startSpeed = 0;
    effect.gravityModifier = 1;
    effect.Play();
    runtime.RunFrames(31);  // emitted in the first frame, then 30 frames (half a second) falling
    render.DrawNow();
    // Stepwise fall of 9.81 × (1 + 2 + ... + 30) / 3600 = 1.27 units: 12.7 pixels down.
    EXPECT_FALSE(Drawn(32, 32));
    EXPECT_FALSE(Drawn(32, 41));
    EXPECT_TRUE(Drawn(32, 44));
    EXPECT_TRUE(Drawn(32, 45));
    EXPECT_FALSE(Drawn(32, 48));
}

TEST_F(ParticleEffectTest, SizeAndColourChangeOverLife) {
    effect.bursts = {{0, 1}};
    effect.radius = 0;
    effect.startSpeed = 0;
    effect.startLifetime = 1;
    effect.startColor = {1, 0, 0, 1};
    effect.endColor = {0, 0, 1, 1};
    effect.startSize = 1;  // 10 pixels
    effect.endSize = 3;
    effect.Play();
    runtime.RunFrames(31);  // half its life
    render.DrawNow();
    EXPECT_NEAR(DrawnInRow(32), 20, 1);
    const Color middle = At(32, 32);
    EXPECT_NEAR(middle.r, 0.5f, 0.03f);
    EXPECT_NEAR(middle.b, 0.5f, 0.03f);

    effect.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);  // 0.6 at half life
    render.DrawNow();
    EXPECT_NEAR(DrawnInRow(32), 6, 1);
}

TEST_F(ParticleEffectTest, ConeEmitsAlongTheObjectsUpAxis) {
    effect.sceneObject().SetLocalRotation(-90);  // up now points right
    effect.bursts = {{0, 20}};
    effect.coneAngle = 10;
    effect.radius = 0.1f;
    effect.startSpeed = 6;
    engine::Random::Seed(1);
    effect.Play();
    runtime.RunFrames(16);  // a quarter second: 1.5 units out, within 0.3 units of the axis
    render.DrawNow();
    EXPECT_GT(DrawnInColumn(47), 0);
    EXPECT_EQ(DrawnInColumn(17), 0);
    EXPECT_EQ(DrawnInRow(17), 0);
    EXPECT_EQ(DrawnInRow(47), 0);
}

TEST_F(ParticleEffectTest, TimeStandsStillAtTimeScaleZero) {
    effect.bursts = {{0, 3}};
    effect.startLifetime = 0.2f;
    effect.Play();
    engine::Time::timeScale = 0;
    runtime.RunFrames(60);
    engine::Time::timeScale = 1;
    EXPECT_EQ(effect.particleCount(), 0);  // not emitted yet: the cycle has not advanced
    runtime.RunFrames(1);
    EXPECT_EQ(effect.particleCount(), 3);
}

TEST_F(ParticleEffectTest, SteadyFramesDoNotAllocate) {
    effect.looping = true;
    effect.rateOverTime = 120;
    effect.bursts = {{0, 10}};
    effect.startLifetime = 0.5f;
    effect.maxParticles = 200;
    effect.Play();
    for (int i = 0; i < 120; ++i) {  // past the largest crowd, so every buffer has grown
        runtime.Step();
        render.DrawNow();
    }
    // The effect's own frames: its update (at the frame time the runtime left) and the drawing.
    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) {
        effect.Update();
        render.DrawNow();
    }
    counting = false;
    EXPECT_GT(effect.particleCount(), 50);
    EXPECT_EQ(allocations.load(), 0);
}

TEST_F(ParticleEffectTest, PlayingWithoutADurationIsRefused) {
    effect.duration = 0;
    EXPECT_THROW(effect.Play(), std::invalid_argument);
    EXPECT_FALSE(effect.isPlaying());
}

}  // namespace
