/*
 * Checks when a scene load takes effect and what survives it. A load is only asked for by the
 * call; the switch comes at the end of a frame, so the tests ask, check that nothing has moved,
 * call Step and look again. A synchronous load reports a bad file by throwing from the call, an
 * asynchronous one through its operation object. In both cases the running scene has to stay as it
 * was.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace contenttest {
namespace {

class SceneManagerTest : public ContentTest {
protected:
    // A kept root and a plain one in the start scene, each with a probe.
    void SetUp() override {
        keeper = &runtime.CreateObject("Keeper");
        keeper->AddComponent<Probe>();
        DontDestroyOnLoad(*keeper);
        old = &runtime.CreateObject("Old");
        old->AddComponent<Probe>();
        // Runs the pending Start calls of both probes, so they cannot turn up in the journal of a
        // later step.
        runtime.Step();
        TakeJournal();
    }
    // Initialised after the ContentTest base is constructed and before SetUp runs, so the scene
    // manager has to be there by then.
    SceneManager& scenes = SceneManager::Current();
    // Held as Ref because the tests ask after a switch whether the objects still live: the Ref of
    // a destroyed object tests false, where a plain pointer would dangle.
    Ref<SceneObject> keeper, old;
};

/// Asks for a scene from its Update, as game code does.
class Switcher : public Behaviour {
public:
    int index = 1;
    bool done = false;
    void Update() override {
        if (done) return;
        // Set before the request, so a component that lives on for further frames does not ask
        // again.
        done = true;
        SceneManager::Current().LoadScene(index);
    }
    // Shows that the frame in which the load was asked for still runs to its end.
    void LateUpdate() override { Journal::Add(*this, "LateUpdate"); }
};

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrameKeepingPersistentRoots) {
    old->AddComponent<Switcher>();
    TakeJournal();
    runtime.Step();
    // The old scene is torn down completely before the first object of the new one wakes. Keeper
    // writes nothing, as it is neither disabled nor woken again, and the new Start calls wait for
    // the next step.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Old.LateUpdate", "Old.OnDisable", "Old.OnDestroy", "Play.Awake",
                                                       "Play.OnEnable", "Lamp.Awake", "Lamp.OnEnable"}));
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper);
    Scene& active = scenes.GetActiveScene();
    EXPECT_EQ(active.name(), "1");
    EXPECT_EQ(active.buildIndex(), 1);
    // The kept root is still alive but is not counted among the roots of the new active scene.
    ASSERT_EQ(active.roots().size(), 1u);
    EXPECT_EQ(active.roots()[0]->name(), "Play");
    runtime.Step();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Play.Start", "Lamp.Start"}));
}

TEST_F(SceneManagerTest, NothingChangesBeforeTheEndOfTheFrame) {
    scenes.LoadScene(0);
    EXPECT_TRUE(old);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(scenes.GetActiveScene().roots()[0]->name(), "Old");
    runtime.Step();
    EXPECT_EQ(scenes.GetActiveScene().roots()[0]->name(), "Start");
}

TEST_F(SceneManagerTest, ABadSceneFileThrowsAndTheCurrentSceneStays) {
    struct Case {
        int index;
        const char* file;
        const char* message;
    };
    // Scene 2 can be read but names a template that is absent, so templates are looked up during
    // the call as well; scene 9 has no file at all.
    const Case cases[] = {{2, "scenes/2.json", "missing template file prefabs/absent.json"},
                          {9, "scenes/9.json", "cannot open the file (No such file or directory)"}};
    for (const auto& c : cases) {
        try {
            scenes.LoadScene(c.index);
            ADD_FAILURE() << c.index;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // A step after the failures shows that no half-made request was left waiting for the end of
    // the frame.
    runtime.Step();
    EXPECT_TRUE(old);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(SceneManagerTest, AsyncLoadRaisesItsProgressOverFramesAndCompletesOnALaterFrame) {
    auto operation = scenes.LoadSceneAsync(1);
    int completions = 0;
    int64_t completedOnFrame = 0;
    operation->OnCompleted([&] {
        ++completions;
        completedOnFrame = Time::frameCount;
    });
    int64_t askedOnFrame = Time::frameCount;
    std::vector<float> progress{operation->progress()};
    // The bound of 20 entries ends the loop if the load never finishes. Five equal steps are
    // expected, so each adds 0.2.
    while (!operation->isDone() && progress.size() < 20) {
        EXPECT_TRUE(old) << "the old scene lives until the switch";
        runtime.Step();
        progress.push_back(operation->progress());
    }
    // Read the file, its two templates, build, switch: one step per frame.
    EXPECT_EQ(progress, (std::vector<float>{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}));
    EXPECT_EQ(completions, 1);
    EXPECT_GT(completedOnFrame, askedOnFrame);
    EXPECT_FALSE(operation->error());
    EXPECT_FALSE(old);
    EXPECT_EQ(scenes.GetActiveScene().roots()[0]->name(), "Play");
    operation->OnCompleted([&] { ++completions; });
    EXPECT_EQ(completions, 2) << "a callback added when done runs at once";
}

TEST_F(SceneManagerTest, AFailedAsyncLoadEndsWithItsErrorAndKeepsTheScene) {
    LogCapture log;
    auto operation = scenes.LoadSceneAsync(2);
    // More frames than the five steps of a good load, so the failure has surely been reported by
    // then.
    runtime.RunFrames(6);
    ASSERT_TRUE(operation->isDone());
    ASSERT_TRUE(operation->error());
    EXPECT_EQ(operation->error()->field(), "children[0].template");
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("scene load failed: ") + operation->error()->what()));
    EXPECT_TRUE(old);
}

TEST_F(SceneManagerTest, ALaterLoadReplacesAWaitingOne) {
    auto operation = scenes.LoadSceneAsync(1);
    scenes.LoadScene(0);
    // The replaced operation ends at once, inside the second call and before any step, so nobody
    // waits on it for ever.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->error()->message(), "replaced by a later scene load");
    runtime.Step();
    EXPECT_EQ(scenes.GetActiveScene().name(), "0");
}

TEST_F(SceneManagerTest, AnySceneFileCanBeLoadedByPath) {
    scenes.LoadSceneFile(kData / "files/kitchen.json");
    runtime.Step();
    EXPECT_EQ(scenes.GetActiveScene().name(), "kitchen");
    // A scene loaded by path has no index, which -1 stands for; its name is the file name without
    // the extension.
    EXPECT_EQ(scenes.GetActiveScene().buildIndex(), -1);
    EXPECT_TRUE(keeper);
}

}  // namespace
}  // namespace contenttest
