// Reading a scene and its templates away from the frame: the groups in building order, files
// that cannot be read left to the usual load, the named assets decoded ahead, and a scene load
// that does not wait for the reader where the clock is the wall's.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "ContentFixture.h"
#include "TempDir.h"
#include "platform/content/AssetPrefetchers.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneManager.h"
#include "platform/content/ScenePrefetch.h"

namespace contenttest {
namespace {

using testsupport::TempDir;

std::mutex decodedMutex;
std::set<std::string> decoded;  // by the ".probe" prefetcher, on whichever thread

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class ScenePrefetchTest : public ::testing::TestWithParam<ScenePrefetch::Mode> {
protected:
    static void SetUpTestSuite() {
        AssetPrefetchers::Add(".probe", [](const std::filesystem::path& file) {
            std::lock_guard lock(decodedMutex);
            decoded.insert(file.filename().string());
        });
    }
    // A scene naming a shelf (which copies a kettle twice), the kettle again, a loop of two
    // templates, a missing one and a broken one; sounds named at every level.
    void SetUp() override {
        decoded.clear();
        Write(root / "scenes/1.json", R"({"name": "Play", "sound": "a.probe", "children": [
            {"template": "prefabs/shelf"}, {"template": "prefabs/kettle"}, {"template": "loops/a"},
            {"template": "prefabs/absent"}, {"template": "prefabs/broken"}, {"name": "Far", "sound": "../outside.probe"}]})");
        Write(root / "prefabs/shelf.json", R"({"name": "Shelf", "sound": "shelf.probe", "children": [
            {"template": "prefabs/kettle"}, {"template": "prefabs/kettle", "name": "Right"}]})");
        Write(root / "prefabs/kettle.json", R"({"name": "Kettle", "sound": "kettle.probe"})");
        Write(root / "loops/a.json", R"({"name": "A", "children": [{"template": "loops/b"}]})");
        Write(root / "loops/b.json", R"({"name": "B", "children": [{"template": "loops/a"}]})");
        Write(root / "prefabs/broken.json", "{\"name\": ");
        for (const char* sound : {"a.probe", "shelf.probe", "kettle.probe"}) Write(root / sound, "");
    }

    static std::vector<std::string> Paths(const std::vector<ScenePrefetch::Part>& group) {
        std::vector<std::string> paths;
        for (const auto& part : group) paths.push_back(part.path + (part.json ? "" : " (unread)"));
        return paths;
    }

    TempDir dir;
    std::filesystem::path root = dir.path();
};

TEST_P(ScenePrefetchTest, GroupsComeInBuildingOrderWithWhatCannotBeReadLeftOut) {
    ScenePrefetch files(GetParam(), root, root / "scenes/1.json", "scenes/1.json");
    ScenePrefetch::Clock::duration waited{};
    const Json* scene = files.Scene(true, waited);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ((*scene)["name"], "Play");
    EXPECT_EQ(files.named(), (std::vector<std::string>{"prefabs/shelf", "prefabs/kettle", "loops/a", "prefabs/absent",
                                                       "prefabs/broken"}));
    const std::vector<std::vector<std::string>> expected{
        {"prefabs/kettle", "prefabs/shelf"},  // what a template copies comes before it
        {},                                   // read with the shelf already
        {"loops/b", "loops/a"},               // the loop is left to the load that reports it
        {"prefabs/absent (unread)"},
        {"prefabs/broken (unread)"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto* group = files.Group(i, true, waited);
        ASSERT_NE(group, nullptr) << i;
        EXPECT_EQ(Paths(*group), expected[i]) << i;
    }
    std::lock_guard lock(decodedMutex);
    EXPECT_EQ(decoded, (std::set<std::string>{"a.probe", "shelf.probe", "kettle.probe"}))
        << "each named asset decoded ahead; none outside the content root";
}

TEST_P(ScenePrefetchTest, AnUnreadableSceneGivesItsError) {
    Write(root / "scenes/1.json", "[1, 2");
    ScenePrefetch files(GetParam(), root, root / "scenes/1.json", "scenes/1.json");
    ScenePrefetch::Clock::duration waited{};
    try {
        files.Scene(true, waited);
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "scenes/1.json");
    }
}

// Freeing every parsed file takes milliseconds, so the reader does it once the load is done.
TEST_P(ScenePrefetchTest, ARetiredReaderFreesWhatItReadAndEnds) {
    ScenePrefetch files(GetParam(), root, root / "scenes/1.json", "scenes/1.json");
    ScenePrefetch::Clock::duration waited{};
    ASSERT_NE(files.Scene(true, waited), nullptr);
    ASSERT_NE(files.Group(0, true, waited), nullptr);
    EXPECT_FALSE(files.Retired());
    files.Retire();
    while (!files.Retired()) std::this_thread::yield();
    EXPECT_EQ(files.Group(0, false, waited), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScenePrefetchTest, ::testing::Values(ScenePrefetch::Mode::Thread, ScenePrefetch::Mode::Inline),
                         [](const auto& info) { return info.param == ScenePrefetch::Mode::Thread ? "Thread" : "Inline"; });

TEST(ScenePrefetchInlineTest, ReadsOneFileOrGroupPerQuestion) {
    TempDir dir;
    Write(dir.path() / "scenes/1.json", R"({"name": "Play", "children": [{"template": "p/a"}, {"template": "p/b"}]})");
    Write(dir.path() / "p/a.json", R"({"name": "A"})");
    Write(dir.path() / "p/b.json", R"({"name": "B"})");
    ScenePrefetch files(ScenePrefetch::Mode::Inline, dir.path(), dir.path() / "scenes/1.json", "scenes/1.json");
    ScenePrefetch::Clock::duration waited{};
    ASSERT_NE(files.Scene(false, waited), nullptr);
    EXPECT_EQ(files.Group(1, false, waited), nullptr) << "the first question reads group 0 only";
    EXPECT_NE(files.Group(1, false, waited), nullptr);
    EXPECT_NE(files.Group(0, false, waited), nullptr);
    EXPECT_EQ(waited, ScenePrefetch::Clock::duration{}) << "inline reading is work, not waiting";
}

// With the wall clock a frame never blocks on the reader: the load looks again on later frames
// and ends as it does with a fixed clock.
TEST(SceneManagerWallClockTest, AnAsyncLoadWithTheWallClockEndsWithTheSceneBuilt) {
    RegisterTestTypes();
    Runtime runtime(std::make_unique<RealFrameClock>());
    ContentSystem::Install(runtime, kData);
    auto operation = SceneManager::Current().LoadSceneAsync(1);
    std::vector<float> progress;
    for (int frame = 0; frame < 1000000 && !operation->isDone(); ++frame) {
        runtime.Step();
        const float now = operation->progress();  // 0 for as many frames as the reader takes
        if (now > 0 && (progress.empty() || progress.back() != now)) progress.push_back(now);
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->error());
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1})) << "each step once, in order";
    EXPECT_EQ(SceneManager::Current().GetActiveScene().roots()[0]->name(), "Play");
}

}  // namespace
}  // namespace contenttest
