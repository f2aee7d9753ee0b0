/*
 * Builds one scene twice, straight in a Box2D world and as runtime objects with components, steps
 * both in lockstep and compares poses with exact equality. Each table entry carries a factory, so
 * its scene is made when its test runs.
 */
#include "PhysicsBenchScenes.h"
#include "PhysicsTestScene.h"

using namespace physicstest;

namespace {

struct SceneCase {
    const char* name;
    benchscenes::BenchScene (*make)();
};

class BenchScenesTest : public PhysicsTest, public ::testing::WithParamInterface<SceneCase> {};

// The runtime must not disturb Box2D: the same scene as objects and components steps exactly as
// Box2D alone does, body for body, bit for bit.
TEST_P(BenchScenesTest, RuntimeStepsTheSceneExactlyAsBox2DAlone) {
    const benchscenes::BenchScene scene = GetParam().make();
    b2World alone(b2Vec2(0, -9.81f));
    alone.SetContinuousPhysics(false);
    b2BodyDef groundDef;
    std::vector<b2Body*> reference = benchscenes::BuildBox2D(scene, alone, alone.CreateBody(&groundDef));
    std::vector<Rigidbody2D*> bodies = benchscenes::BuildRuntime(scene, runtime);
    ASSERT_EQ(bodies.size(), reference.size());
    for (int step = 1; step <= 150; ++step) {
        // Time step, velocity iterations and position iterations have to equal the runtime's own,
        // since one differing bit fails the test.
        alone.Step(0.02f, 8, 3);
        Steps(1);
        // Poses are compared after steps 50, 100 and 150.
        if (step % 50) continue;
        for (size_t i = 0; i < bodies.size(); ++i) {
            ASSERT_EQ(bodies[i]->position().x, reference[i]->GetPosition().x) << "body " << i << " step " << step;
            ASSERT_EQ(bodies[i]->position().y, reference[i]->GetPosition().y) << "body " << i << " step " << step;
            // Box2D keeps radians; the conversion must be the same float multiplication the
            // runtime does for the results to be equal.
            ASSERT_EQ(bodies[i]->rotation(), reference[i]->GetAngle() * Mathf::Rad2Deg) << "body " << i;
            ASSERT_EQ(bodies[i]->sceneObject().position().xy(), bodies[i]->position());
        }
    }
    EXPECT_EQ(world.box2d().GetContactCount(), alone.GetContactCount());
}

INSTANTIATE_TEST_SUITE_P(Scenes, BenchScenesTest,
                         ::testing::Values(SceneCase{"Drops300", [] { return benchscenes::Drops(300); }},
                                           SceneCase{"Pyramid10", [] { return benchscenes::Pyramid(10); }},
                                           SceneCase{"Chain50", [] { return benchscenes::Chain(50); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
