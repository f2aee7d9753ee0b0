#pragma once
// A headless runtime with physics, the primary pointer fed by the test and a camera like the
// play scene's, the drag controller built as the play scene builds it, and builders for bodies
// and draggable items. Frames are 1/60 s; a physics step is 0.02 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/interaction/Drager.h"
#include "game/interaction/QUADEO.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"

namespace dragtest {

using namespace engine;

/// An item that counts its hooks, calling the base versions so its events still run.
class CountingItem : public QUADEO {
public:
    int starts = 0, drags = 0, releases = 0, customs = 0;
    void OnStartDrag() override { ++starts; QUADEO::OnStartDrag(); }
    void OnDrag() override { ++drags; QUADEO::OnDrag(); }
    void OnRelease() override { ++releases; QUADEO::OnRelease(); }
    void CustomCallBack() override { ++customs; }
};

inline int64_t StepsTaken() { return std::llround(Time::fixedTime / Time::fixedDeltaTime); }

class DragRig : public testing::Test {
protected:
    static constexpr int kGrabLayer = 8;

    DragRig() {
        // Registered, so the drag controller finds it as the owning item of a collider.
        static const bool registered = (engine::RegisterType<CountingItem, QUADEO>("DragTest.CountingItem"), true);
        (void)registered;
        Screen::width = 1080;
        Screen::height = 1920;
        Physics2D::SetGravity({0, 0});
        Runtime::BuildScope scope(runtime);
        runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 9.6f;
        SceneObject& o = runtime.CreateObject("Drager");
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetBodyType(RigidbodyType2D::Kinematic);
        auto& spring = o.AddComponent<SpringJoint2D>();
        spring.SetDampingRatio(0.7f);
        line = &o.AddComponent<LineRenderer>();
        drager = &o.AddComponent<Drager>();
        drager->dragableLM = LayerMask::Of(kGrabLayer);
        drager->rb = &body;
        drager->connectJoint = &spring;
        drager->lineRenderer = line;
    }

    /// A box body on the grabbable layer, its size and position in world units.
    Rigidbody2D& Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, SceneObject* parent = nullptr) {
        SceneObject& o = runtime.CreateObject(name, parent);
        o.SetPosition(at);
        o.SetLayer(kGrabLayer);
        auto& rb = o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>().SetSize(size);
        return rb;
    }
    /// An item root with one box body on it.
    CountingItem& Item(const std::string& name, Vec2 at) { return Box(name, at).sceneObject().AddComponent<CountingItem>(); }

    Vec2 Pixels(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    void Press(Vec2 world) { input.Push({InputEvent::Kind::Press, 0, Pixels(world)}); }
    void Move(Vec2 world) { input.Push({InputEvent::Kind::Move, 0, Pixels(world)}); }
    void Lift() { input.Push({InputEvent::Kind::Release, 0, Pixels(cursor_)}); }

    /// Press at `at` and run frames until the press has been read and handled.
    void Grab(Vec2 at) {
        cursor_ = at;
        Press(at);
        Frames(1);
    }
    void MoveTo(Vec2 at) {
        cursor_ = at;
        Move(at);
    }
    /// A whole drag: press, hold for some steps, lift, and frames for the release to be seen.
    void DragOnce(Vec2 at) {
        Grab(at);
        Steps(3);
        Lift();
        Frames(3);
    }

    void Frames(int64_t n) { runtime.RunFrames(n); }
    void Steps(int64_t n) {
        const int64_t target = StepsTaken() + n;
        while (StepsTaken() < target) runtime.Step();
    }

    LogCapture log;
    Runtime runtime;
    PhysicsWorld& physics = runtime.AddModule<PhysicsWorld>();
    InputModule& input = runtime.AddModule<InputModule>();
    Drager* drager = nullptr;
    LineRenderer* line = nullptr;

private:
    Vec2 cursor_;
};

}  // namespace dragtest
