// The stage-wall set-ups over the play-controller rig: the walls placed for the screen's shape,
// and colliders let through them.
#include "FlowRig.h"
#include "game/toolkit/filters/IgnoreLimiter.h"
#include "game/toolkit/filters/Limiter.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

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

TEST_F(LimiterTest, WhileTheTopControlsShowTheTopWallLiesRightUnderThemWhereverTheCameraLooks) {
    GamePlay& play = Stage(1080, 1920);
    SceneObject& top = play.limiterCols[2]->sceneObject();
    top.GetComponent<BoxCollider2D>()->SetSize({14, 1});
    Canvas* canvas = nullptr;
    SceneObject* area = nullptr;
    Limiter* limiter = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        SceneObject& ui = runtime.CreateObject("UI");
        canvas = &ui.AddComponent<Canvas>();
        area = &runtime.CreateObject("Top Controls Area", &ui);
        auto& rect = area->AddComponent<RectTransform>();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 480};  // a quarter of the screen's height
        limiter = &runtime.CreateObject("Stage").AddComponent<Limiter>();
        limiter->topLimit = &top;
        limiter->botLimit = &play.limiterCols[3]->sceneObject();
        limiter->topControls = area;
    }
    Camera& camera = *Camera::main();
    struct Case {
        float size, y;
        float wallCentre;  // the lower edge, a quarter of the view down from its top, plus half the wall
    };
    for (const Case& c : {Case{9.6f, 0, 5.3f}, Case{4.8f, -2, 0.9f}}) {
        SCOPED_TRACE(c.size);
        camera.orthographicSize = c.size;
        camera.sceneObject().SetPosition({0, c.y, -10});
        canvas->UpdateLayout();
        Frames(2);
        EXPECT_NEAR(top.position().y, c.wallCentre, 1e-3f);
    }
    area->SetActive(false);
    Frames(2);
    EXPECT_NEAR(top.position().y, 10.6f, 1e-4f);  // above the view again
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
