#pragma once
// The benchmark scenes, described once and built two ways: straight into a Box2D world, and as
// runtime objects with Rigidbody2D, colliders and hinges. Both builds create the same Box2D
// bodies, fixtures and joints in the same order, so they step identically.
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace engine {
class Runtime;
class Rigidbody2D;
}  // namespace engine

namespace benchscenes {

struct BenchShape {
    bool circle = false;
    engine::Vec2 position;
    engine::Vec2 halfSize;  // boxes
    float radius = 0;       // circles
};

struct BenchHinge {
    int connected = -1;  // index into bodies; -1 holds it to the world
    int own = 0;
    engine::Vec2 worldAnchor;
};

struct BenchScene {
    std::string name;
    std::vector<BenchShape> statics;  // colliders of the static world
    std::vector<BenchShape> bodies;   // one dynamic body each
    std::vector<BenchHinge> hinges;
};

constexpr float kDensity = 1;
constexpr float kFriction = 0.4f;

BenchScene Drops(int count);       // circles of radius 0.08 poured into a static U container
BenchScene Pyramid(int rows);      // boxes of 0.5 m stacked rows .. 1 on the ground
BenchScene Chain(int links);       // 0.25 m links on hinges, the first held to the world

/// Bodies in scene order. The world must have been made with a static body at the origin first
/// (as PhysicsWorld makes its own), passed as `ground`.
std::vector<b2Body*> BuildBox2D(const BenchScene& scene, b2World& world, b2Body* ground);
/// The same scene as runtime objects; the runtime must have a PhysicsWorld.
std::vector<engine::Rigidbody2D*> BuildRuntime(const BenchScene& scene, engine::Runtime& runtime);

}  // namespace benchscenes
