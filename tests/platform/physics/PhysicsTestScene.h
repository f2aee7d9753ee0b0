#pragma once
// A runtime with a physics world, object builders and a recorder of physics callbacks, for the
// physics tests. Frames are the runtime's fixed 1/60 s; a physics step is 0.02 s.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physicstest {

using namespace engine;

/// One physics callback as a component saw it.
struct PhysicsEvent {
    std::string kind;   // "TriggerEnter", "CollisionStay", "JointBreak", "PointerDown", ...
    std::string other;  // name of the other collider's object (or of the joint's object)
    int64_t step = 0;   // physics steps taken when it arrived
    Vec2 relativeVelocity;
    int contactCount = 0;
    Vec2 normal;        // of the first contact point, if any
};

inline int64_t StepsTaken() { return std::llround(Time::fixedTime / Time::fixedDeltaTime); }

/// Records every physics and pointer callback; optional hooks run game code inside them.
class EventRecorder : public Behaviour {
public:
    std::vector<PhysicsEvent> events;
    std::function<void(Collider&)> onTriggerEnter, onTriggerExit;
    std::function<void(const Collision&)> onCollisionEnter;

    void OnTriggerEnter(Collider& other) override {
        Add("TriggerEnter", other.name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other.name()); }
    void OnTriggerExit(Collider& other) override {
        Add("TriggerExit", other.name());
        if (onTriggerExit) onTriggerExit(other);
    }
    void OnCollisionEnter(const Collision& c) override {
        Add(c, "CollisionEnter");
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const Collision& c) override { Add(c, "CollisionStay"); }
    void OnCollisionExit(const Collision& c) override { Add(c, "CollisionExit"); }
    void OnJointBreak(Joint& joint) override { Add("JointBreak", joint.name()); }
    void OnPointerDown() override { Add("PointerDown", ""); }
    void OnPointerDrag() override { Add("PointerDrag", ""); }
    void OnPointerUp() override { Add("PointerUp", ""); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind;
        return n;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& e : events) kinds.push_back(e.kind);
        return kinds;
    }
    const PhysicsEvent* First(const std::string& kind) const {
        for (const auto& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }

private:
    void Add(const std::string& kind, const std::string& other) { events.push_back({kind, other, StepsTaken(), {}, 0, {}}); }
    void Add(const Collision& c, const std::string& kind) {
        PhysicsEvent e{kind, c.collider().name(), StepsTaken(), c.relativeVelocity(), c.contactCount(), {}};
        if (e.contactCount > 0) e.normal = c.GetContact(0).normal;
        events.push_back(e);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : world(runtime.AddModule<PhysicsWorld>()) {}

    SceneObject& Object(const std::string& name, Vec2 position, SceneObject* parent = nullptr) {
        SceneObject& o = runtime.CreateObject(name, parent);
        if (parent)
            o.SetLocalPosition(position);
        else
            o.SetPosition(position);
        return o;
    }
    /// A body with a box or circle on one object.
    Rigidbody2D& BoxBody(const std::string& name, Vec2 position, Vec2 size,
                         RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        SceneObject& o = Object(name, position);
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        o.AddComponent<BoxCollider2D>().SetSize(size);
        return rb;
    }
    Rigidbody2D& CircleBody(const std::string& name, Vec2 position, float radius,
                            RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        SceneObject& o = Object(name, position);
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return rb;
    }
    /// A static box without a body: it sits on the static world.
    BoxCollider2D& Ground(Vec2 position = {0, -0.5f}, Vec2 size = {20, 1}, const std::string& name = "Ground") {
        auto& box = Object(name, position).AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    void Frames(int64_t n) { runtime.RunFrames(n); }
    void Seconds(double s) { runtime.RunFrames(std::llround(s * 60)); }
    /// Runs frames until `n` more physics steps have been taken.
    void Steps(int64_t n) {
        const int64_t target = StepsTaken() + n;
        while (StepsTaken() < target) runtime.Step();
    }

    Runtime runtime;
    PhysicsWorld& world;
};

}  // namespace physicstest
