// A ring of 16 circle bodies with springs and a skin, dropped on the floor and squeezed through
// the drag controller by the pointer: every frame the skin stays closed and outside the ring.
#include <cmath>
#include <numbers>

#include "PhysicsTestScene.h"
#include "game/interaction/Drager.h"
#include "game/toolkit/softbody/SoftSurfaceCircle.h"
#include "game/toolkit/softbody/SpringConnector.h"
#include "platform/content/Instantiate.h"
#include "platform/input/InputModule.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"

namespace {

using namespace engine;

constexpr int kBodies = 16;

bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    return area / 2;
}

class SoftRingTest : public physicstest::PhysicsTest {
protected:
    SoftRingTest() {
        Screen::width = 1080;
        Screen::height = 1920;
        SceneObject* authored = nullptr;
        {
            Runtime::BuildScope scope(runtime);
            authored = &Authored();
        }
        skin = authored->GetComponent<SoftSurfaceCircle>();
        skin->Build();  // as baking does, with the bodies in the world; then played as a copy, like a level
        skin = Instantiate(*authored).GetComponent<SoftSurfaceCircle>();
        runtime.DestroyImmediate(*authored);
    }

    SceneObject& Authored() {
        runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 9.6f;
        SceneObject& grabber = runtime.CreateObject("Drager");
        auto& body = grabber.AddComponent<Rigidbody2D>();
        body.SetBodyType(RigidbodyType2D::Kinematic);
        auto& spring = grabber.AddComponent<SpringJoint2D>();
        spring.SetDampingRatio(0.7f);
        auto& drager = grabber.AddComponent<Drager>();
        drager.dragableLM = LayerMask::Of(0);
        drager.rb = &body;
        drager.connectJoint = &spring;
        drager.lineRenderer = &grabber.AddComponent<LineRenderer>();
        Ground({0, -4.5f}, {12, 1});

        SceneObject& root = Object("Jelly", {0, 0});
        root.AddComponent<SoftSurfaceCircle>().ssc = &root.AddComponent<SpriteShape>();
        for (int i = 0; i < kBodies; ++i) {
            const float a = std::numbers::pi_v<float> * (0.5f - 2.0f * i / kBodies);  // clockwise from the top
            SceneObject& o = Object("Body " + std::to_string(i), Vec2{std::cos(a), std::sin(a)} * 1.2f, &root);
            o.AddComponent<Rigidbody2D>();
            o.AddComponent<CircleCollider2D>().SetRadius(0.22f);
            o.AddComponent<SpringConnector>().radius = 1.8f;  // five neighbours on each side
        }
        return root;
    }

    Vec2 Pixels(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    Vec2 BodyAt(int i) const { return skin->points[i]->sceneObject().position().xy(); }

    /// Closed (16 points, finite, no two edges crossing), wound as the ring is, and no point
    /// inside the ring of bodies.
    void ExpectSkinHolds(int frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        std::vector<Vec2> ring, outline;
        for (int i = 0; i < kBodies; ++i) ring.push_back(BodyAt(i));
        for (const auto& p : skin->ssc->points()) outline.push_back(p.position);  // the skin sits at the origin
        ASSERT_EQ(outline.size(), static_cast<size_t>(kBodies));
        for (Vec2 p : outline) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        for (int i = 0; i < kBodies; ++i) {
            ASSERT_FALSE(Inside(outline[i], ring)) << "skin point " << i << " crossed into the ring";
            for (int j = i + 2; j < kBodies; ++j) {
                if (i == 0 && j == kBodies - 1) continue;
                ASSERT_FALSE(Crosses(outline[i], outline[i + 1], outline[j], outline[(j + 1) % kBodies]))
                    << "skin edges " << i << " and " << j << " cross";
            }
        }
        ASSERT_GT(SignedArea(outline) * SignedArea(ring), 0) << "the skin turned inside out";
    }

    InputModule& input = runtime.AddModule<InputModule>();
    SoftSurfaceCircle* skin = nullptr;
};

TEST_F(SoftRingTest, DroppedAndSqueezedRingKeepsItsSkinClosedAndOutside) {
    int frame = 0;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            runtime.Step();
            ExpectSkinHolds(frame);
            if (HasFatalFailure()) return;
        }
    };
    run(120);  // falls and settles on the floor
    EXPECT_LT(BodyAt(0).y, 0);
    const Vec2 top = BodyAt(0);
    input.Push({InputEvent::Kind::Press, 0, Pixels(top)});
    run(2);
    for (int i = 1; i <= 60 && !HasFatalFailure(); ++i) {  // down into the floor
        input.Push({InputEvent::Kind::Move, 0, Pixels(top + Vec2{0, -1.6f * i / 60})});
        run(1);
    }
    for (int i = 1; i <= 120 && !HasFatalFailure(); ++i) {  // side to side while pressed down
        input.Push({InputEvent::Kind::Move, 0, Pixels(top + Vec2{1.5f * std::sin(i * 0.1f), -1.6f})});
        run(1);
    }
    const float squeezed = std::abs(SignedArea(std::vector<Vec2>{BodyAt(0), BodyAt(4), BodyAt(8), BodyAt(12)}));
    EXPECT_LT(squeezed, 2 * 1.2f * 1.2f * 0.9f);  // the square through four bodies has shrunk
    input.Push({InputEvent::Kind::Release, 0, Pixels(top)});
    run(600 - frame);
}

}  // namespace
