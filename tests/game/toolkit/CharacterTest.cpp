// The character template as levels place it: dropped, he stands up again and stays up; dragged
// hard and thrown against a wall with the pointer, his pose stays finite and his limbs stay within
// their hinges' limits.
#include <gtest/gtest.h>

#include <box2d/b2_common.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/interaction/Drager.h"
#include "game/toolkit/ragdoll/BodyBalance.h"
#include "game/toolkit/ragdoll/StandBody.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"

namespace {

using namespace engine;

constexpr int kGroundLayer = 9;  // the layer of level scenery, which the character stands on
constexpr float kFloorTop = -7;  // as in the levels
constexpr float kSlopDegrees = b2_angularSlop * Mathf::Rad2Deg;

class CharacterTest : public testing::Test {
protected:
    CharacterTest() {
        Screen::width = 1080;
        Screen::height = 1920;
        Physics2D::SetGravity({0, -9.81f});
        Runtime::BuildScope scope(runtime);
        runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 9.6f;
        Wall("Floor", {0, kFloorTop - 0.6f}, {11, 1.2f}, kGroundLayer);
        Wall("Left Wall", {-5.9f, 0}, {1, 40}, 0);
        Wall("Right Wall", {5.9f, 0}, {1, 40}, 0);
        Wall("Top Wall", {0, 10.1f}, {14, 1}, 0);
    }

    void Wall(const std::string& name, Vec2 at, Vec2 size, int layer) {
        SceneObject& o = runtime.CreateObject(name);
        o.SetPosition(at);
        o.SetLayer(layer);
        o.AddComponent<BoxCollider2D>().SetSize(size);
    }

    /// The template, its soles at `at`; started, so every limb has taken its upright rest angle.
    StandBody& Place(Vec2 at) {
        SceneObject& character = content.LoadFile(content.root() / "prefabs/character.json");
        character.SetPosition(at);
        runtime.RunFrames(1);
        Steps(1);  // the bodies are where their objects were put
        return *character.GetComponent<StandBody>();
    }

    std::vector<Rigidbody2D*> Limbs(StandBody& stand) {
        std::vector<Rigidbody2D*> limbs;
        for (const Ref<BodyBalance>& balance : stand.bodyBalances) limbs.push_back(balance->rb.get());
        return limbs;
    }
    static Rigidbody2D& Torso(StandBody& stand) { return *stand.bodyBalances.at(0)->rb; }

    /// Up on his feet: torso and head upright over the floor, and balancing.
    static bool Standing(StandBody& stand) {
        const Rigidbody2D& torso = Torso(stand);
        const Rigidbody2D& head = *stand.bodyBalances.at(1)->rb;
        return stand.balancing() && std::abs(BodyBalance::Offset(torso.rotation(), 0)) < 20 &&
               torso.position().y > kFloorTop + 1.5f && head.position().y > torso.position().y + 0.8f;
    }

    void Steps(int n) {
        const int64_t target = StepsTaken() + n;
        while (StepsTaken() < target) runtime.Step();
    }
    static int64_t StepsTaken() { return std::llround(Time::fixedTime / Time::fixedDeltaTime); }

    LogCapture log;
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime);
    PhysicsWorld& physics = runtime.AddModule<PhysicsWorld>();
    InputModule& input = runtime.AddModule<InputModule>();
};

struct Drop {
    float height;  // of his soles above the floor
    float tilt;    // degrees he is turned as he falls
};

class CharacterDropTest : public CharacterTest, public testing::WithParamInterface<Drop> {};

// Dropped limp, as after being carried, from low and high, upright, on his side or head first:
// within 3 s of touching the floor he is up, and from then on he stays up for 600 frames.
TEST_P(CharacterDropTest, StandsUpWithinThreeSecondsOfLandingAndStaysUpFor600Frames) {
    StandBody& stand = Place({0, 30});  // up in the air, as if carried: not balancing
    ASSERT_FALSE(stand.balancing());
    for (const Ref<BodyBalance>& limb : stand.bodyBalances) {  // limp by now, as the lift left him
        limb->Active(false);
        limb->currentForce = 0;
    }
    stand.sceneObject().SetPosition(Vec3(0, kFloorTop + GetParam().height, 0));
    stand.sceneObject().SetRotation(GetParam().tilt);
    int falling = 0;
    while (!stand.balancing() && falling++ < 300) runtime.RunFrames(1);
    ASSERT_TRUE(stand.balancing()) << "never landed";
    int standingSince = -1;  // frame after landing from which he has stood throughout
    for (int frame = 0; frame < 180 + 600; ++frame) {
        runtime.RunFrames(1);
        if (!Standing(stand)) {
            standingSince = -1;
            ASSERT_LT(frame, 180) << "fell again " << frame << " frames after landing";
        } else if (standingSince < 0) {
            standingSince = frame;
        }
        if (standingSince >= 0 && frame - standingSince >= 600) break;
    }
    ASSERT_GE(standingSince, 0);
    EXPECT_LT(standingSince, 180) << "took longer than 3 s to stand up";
}

INSTANTIATE_TEST_SUITE_P(Heights, CharacterDropTest,
                         testing::Values(Drop{0.2f, 0}, Drop{3, 0}, Drop{12, 0}, Drop{2, 90}, Drop{6, -90},
                                         Drop{4, 180}, Drop{10, 135}),
                         [](const testing::TestParamInfo<Drop>& info) {
                             return "From" + std::to_string(int(info.param.height)) + "Tilted" +
                                    std::to_string(int(info.param.tilt + 360) % 360);
                         });

// A drag controller like the play scene's, and the primary pointer fed by the test.
class CharacterThrowTest : public CharacterTest {
protected:
    CharacterThrowTest() {
        Runtime::BuildScope scope(runtime);
        SceneObject& o = runtime.CreateObject("Drager");
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetBodyType(RigidbodyType2D::Kinematic);
        auto& spring = o.AddComponent<SpringJoint2D>();
        spring.SetAutoConfigureDistance(false);
        spring.SetDampingRatio(0.7f);
        drager = &o.AddComponent<Drager>();
        drager->dragableLM = LayerMask::Of(0);
        drager->rb = &body;
        drager->connectJoint = &spring;
        drager->lineRenderer = &o.AddComponent<LineRenderer>();
    }
    void Push(InputEvent::Kind kind, Vec2 world) { input.Push({kind, 0, Camera::main()->WorldToScreenPoint(world)}); }

    /// Every limb finite and every hinge within its limits, give or take the solver's slop.
    void ExpectSound(StandBody& stand) {
        for (Rigidbody2D* limb : Limbs(stand)) {
            ASSERT_TRUE(std::isfinite(limb->position().x) && std::isfinite(limb->position().y) &&
                        std::isfinite(limb->rotation()))
                << limb->name();
            HingeJoint2D* hinge = limb->GetComponent<HingeJoint2D>();
            if (!hinge) continue;
            ASSERT_LE(hinge->limits().min - kSlopDegrees, hinge->jointAngle()) << limb->name();
            ASSERT_GE(hinge->limits().max + kSlopDegrees, hinge->jointAngle()) << limb->name();
        }
    }

    Drager* drager = nullptr;
};

// Flicked towards a wall or the ceiling and let go on the way, so he flies into it at speed.
TEST_F(CharacterThrowTest, ThrownHardAgainstTheWallsHeStaysWholeAndWithinHisLimits) {
    StandBody& stand = Place({0, kFloorTop});
    const Vec2 flicks[] = {{3.5f, 2}, {-3.5f, -3}, {3.5f, 6}, {-3.5f, 0}, {0, 6}, {3.5f, -4}};
    for (size_t throwIndex = 0; throwIndex < std::size(flicks); ++throwIndex) {
        SCOPED_TRACE(throwIndex);
        const Vec2 grab = Torso(stand).position();
        Push(InputEvent::Kind::Press, grab);
        runtime.RunFrames(1);
        ASSERT_TRUE(drager->dragging);
        for (int frame = 1; frame <= 8; ++frame) {
            Push(InputEvent::Kind::Move, Mathf::Lerp(grab, flicks[throwIndex], frame / 8.0f));
            runtime.RunFrames(1);
            ExpectSound(stand);
        }
        Push(InputEvent::Kind::Release, flicks[throwIndex]);
        EXPECT_GT(Torso(stand).velocity().Length(), 8) << "not much of a throw";
        for (int frame = 0; frame < 150; ++frame) {
            runtime.RunFrames(1);
            ExpectSound(stand);
        }
    }
}

}  // namespace
