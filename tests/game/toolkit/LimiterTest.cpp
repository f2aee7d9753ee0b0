// The stage-wall set-ups over the play-controller rig: the walls placed for the screen's shape,
// and colliders let through them.
#include "FlowRig.h"
#include "game/toolkit/filters/IgnoreLimiter.h"
#include "game/toolkit/filters/Limiter.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace flowtest {
namespace {

class LimiterTest : public FlowRig {
protected:
    /// The start-up objects for a screen of that size, then the play scene with its walls.
    GamePlay& Stage(int width, int height) {
        Screen::width = width;
        Screen::height = height;
        StartUp();
        GamePlay& play = PlayScene({});
        Frames(1);
        return play;
    }
};

TEST_F(LimiterTest, PlacesTheTopAndBottomWallsAUnitAboveEachEdgeOfTheView) {
    struct Case {
        const char* screen;
        int width, height;
        float top, bottom;
    };
    // r = (height ÷ width) ÷ 16/9; the view's half-height is r × 9.6.
    const Case cases[] = {{"9:16", 1080, 1920, 10.6f, -8.6f}, {"9:19.5", 1080, 2340, 12.7f, -10.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        GamePlay& play = Stage(c.width, c.height);
        SceneObject& top = play.limiterCols[2]->sceneObject();
        SceneObject& bottom = play.limiterCols[3]->sceneObject();
        top.SetPosition({3, 0, 0.5f});
        auto& limiter = runtime.CreateObject("Stage").AddComponent<Limiter>();
        limiter.topLimit = &top;
        limiter.botLimit = &bottom;
        Frames(1);
        EXPECT_NEAR(top.position().x, 0, 1e-5f);
        EXPECT_NEAR(top.position().y, c.top, 1e-4f);
        EXPECT_EQ(top.position().z, 0.5f);  // depth kept
        EXPECT_NEAR(bottom.position().y, c.bottom, 1e-4f);
        Destroy(GameManager::instance()->sceneObject());
        Destroy(play.sceneObject());
        Frames(1);
    }
}

TEST_F(LimiterTest, IgnoreLimiterLetsItsCollidersThroughEveryWall) {
    GamePlay& play = Stage(1080, 1920);
    SceneObject& item = runtime.CreateObject("Item");
    auto& free = item.AddComponent<CircleCollider2D>();
    auto& kept = item.AddComponent<BoxCollider2D>();
    item.AddComponent<IgnoreLimiter>().cols = {&free};
    Frames(1);
    for (const Ref<Collider>& wall : play.limiterCols) {
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(*wall, free));
        EXPECT_FALSE(Physics2D::GetIgnoreCollision(*wall, kept));
    }
}

}  // namespace
}  // namespace flowtest
