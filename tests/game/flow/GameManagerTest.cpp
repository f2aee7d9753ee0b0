/*
 * Checks what a GameManager does as it is created: it fits the camera to the screen, asks for a
 * resolution and frame rate, and loads the stored progress. Most checks need no frame, because the
 * work is done by the time the component has been added.
 */
#include "FlowRig.h"
#include "game/flow/ScreenRequests.h"

namespace flowtest {
namespace {

class GameManagerTest : public FlowRig {
protected:
    // The handlers capture locals of the test by reference, so they are replaced before anything
    // else could call them.
    ~GameManagerTest() override { ScreenRequests::SetHandlers({}, {}); }
};

TEST_F(GameManagerTest, ScreenShapeSetsCamRatioCameraAndRequestedResolution) {
    struct Case {
        int width, height;
        float camRatio, halfHeight;
        int renderHeight;
    };
    // The ratio is the screen's height over width, divided by 1920/1080. For 1200 x 1600 that is
    // 1.333 / 1.778 = 0.75, so the half height is 9.6 x 0.75 = 7.2 and the render height 1920 x
    // 0.75 = 1440.
    const Case cases[] = {
        {1080, 2340, 1.21875f, 11.7f, 2340},
        {1080, 1920, 1.0f, 9.6f, 1920},
        {540, 960, 1.0f, 9.6f, 1920},
        {1200, 1600, 0.75f, 7.2f, 1440},
    };
    for (const Case& c : cases) {
        // Hides the rig's runtime. Each case's manager goes with its own runtime, since a second
        // living one would destroy itself.
        Runtime runtime;
        Screen::width = c.width;
        Screen::height = c.height;
        int requestedWidth = 0, requestedHeight = 0, frameRate = 0;
        bool fullScreen = false;
        ScreenRequests::SetHandlers(
            [&](int w, int h, bool full) {
                requestedWidth = w;
                requestedHeight = h;
                fullScreen = full;
            },
            [&](int fps) { frameRate = fps; });
        Camera& camera = runtime.CreateObject("Camera").AddComponent<Camera>();
        GameManager& manager = runtime.CreateObject("GameManager").AddComponent<GameManager>();
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_FLOAT_EQ(manager.camRatio, c.camRatio);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.halfHeight);
        // The visible width stays 10.8 units whatever the shape.
        EXPECT_NEAR(2 * camera.orthographicSize * c.width / c.height, 10.8f, 1e-4f);
        EXPECT_EQ(requestedWidth, 1080);
        EXPECT_EQ(requestedHeight, c.renderHeight);
        EXPECT_TRUE(fullScreen);
        EXPECT_EQ(frameRate, 60);
    }
}

TEST_F(GameManagerTest, FirstRunStartsFreshAndWritesNothing) {
    GameManager& manager = StartUp();
    EXPECT_EQ(manager.userData, UserData());
    EXPECT_FALSE(SaveLoadSystem::HasKey(UserData::Key, ""));
}

TEST_F(GameManagerTest, StoredProgressIsLoaded) {
    // Saved before StartUp, because the manager reads its progress while being built.
    SaveLoadSystem::Save(UserData(5, 2), UserData::Key, "");
    EXPECT_EQ(StartUp().userData, UserData(5, 2));
}

TEST_F(GameManagerTest, SurvivesSceneLoadsAndASecondOneDestroysItself) {
    GameManager& first = StartUp();
    EXPECT_EQ(first.sceneObject().scene(), &runtime.persistentScene());
    // Held as a Ref because the object is already gone when the call returns, and a Ref then tests
    // false.
    Ref<GameManager> second = &runtime.CreateObject("GameManager again").AddComponent<GameManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance(), &first);
}

TEST_F(GameManagerTest, NoAdsAvailableShowsTheNotice) {
    GameManager& manager = StartUp();
    SceneObject& notice = runtime.CreateObject("NoAds");
    notice.SetActive(false);
    manager.noAds2ShowUI = &notice;
    manager.NoAdsAvailable();
    EXPECT_TRUE(notice.activeSelf());
}

}  // namespace
}  // namespace flowtest
