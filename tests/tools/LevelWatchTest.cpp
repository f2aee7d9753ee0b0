// The designer's live reload over a copy of the game's content: saves of the level's file or of
// one of its pictures rebuild the running level, other files do not, and a save that does not
// load leaves the level running as it was with the error shown until a good save. The test
// writes the files and steps the frames itself.
#include "tools/LevelWatch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "game/flow/DirectStart.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/watch/ErrorOverlay.h"
#include "tools/LevelChoice.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kFrameLimit = 600;  // frames the start-up or an option's fade may take

// A file that cannot be opened gives an empty string and no error here; in the tests that edit the
// text, Replaced then reports the missing piece.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement. The whole
// save is on disk before the next frame is stepped.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Replaces the first match only. A text that is not found fails the test but comes back unchanged,
// because the ASSERT macros cannot be used in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

fs::path CopyOfTheContent(const fs::path& to) {
    fs::copy(PP_CONTENT_DIR, to, fs::copy_options::recursive);
    return to;
}

// A headless game started straight into level 1 of its own content copy, with the watch attached.
// Tests edit files under content, step frames, and then look at the rebuild count, the live level
// and the overlay.
class LevelWatchTest : public testing::Test {
protected:
    LevelWatchTest() {
        ContentSystem& system = *app.runtime().FindModule<ContentSystem>();
        const LevelChoice level = LevelChoice::Resolve(system, "1", std::nullopt);
        // The request has to stand before StartGame. It names no option, so the level comes up at
        // its option picker.
        DirectStart::Request(DirectStartRequest{level.templateIndex, std::nullopt});
        overlay = &ErrorOverlay::Create(app.runtime(), app.topSortingLayer());
        watch = &LevelWatch::Create(app.runtime(), system, level.templateIndex, level.templatePath, *overlay);
        StartGame(app.runtime(), app.files());
        // GamePlay may not exist during the first frames, so the instance is tested before its
        // level is read. The tests use Live() without a check and rely on this wait.
        StepUntil([] { return GamePlay::instance() && GamePlay::instance()->playingData.level; });
    }
    // The game is stopped while app is still alive, since members are destroyed only after this
    // body. The request is static state that would outlast the fixture, so it is cleared for the
    // next test.
    ~LevelWatchTest() override {
        StopGame();
        DirectStart::Request(std::nullopt);
    }

    // Called from the initializer of app, when only dir and content have been built; it must not
    // use a member declared after them.
    CommandLine Options() const {
        CommandLine options;
        options.headless = true;
        options.dataDir = (dir.path() / "data").string();
        options.content = content.string();
        options.seed = 7;
        return options;
    }

    template <class Done>
    void StepUntil(Done done) {
        // Steps no frame if the condition already holds and at most kFrameLimit otherwise. The
        // condition is asked once more in the assertion, so it must be repeatable. A failed ASSERT
        // returns from this function only; the calling test goes on.
        for (int frame = 0; frame < kFrameLimit && !done(); ++frame) app.runtime().Step();
        ASSERT_TRUE(done());
    }
    void Step(int frames = 3) {
        for (int i = 0; i < frames; ++i) app.runtime().Step();
    }

    // Looks the level up on each call because a rebuild puts another one in its place. Do not keep
    // the reference across a step; the tests keep the old address only to compare it.
    static Level& Live() { return *GamePlay::instance()->playingData.level; }
    static SceneObject& OptionZero() { return Live().playOptions.at(0)->sceneObject(); }
    fs::path LevelFile() const { return content / "levels/level_01.json"; }

    // The order of these members matters: the copy needs the folder, and app needs the copy. In
    // reverse, app is gone before the folder is.
    testsupport::TempDir dir;
    fs::path content = CopyOfTheContent(dir.path() / "content");  // before the application reads it
    Application app{Options()};
    ErrorOverlay* overlay = nullptr;
    LevelWatch* watch = nullptr;
};

TEST_F(LevelWatchTest, ASaveOfTheLevelFileRebuildsItAtItsOptionPicker) {
    const Level* before = &Live();
    // Only x changes, from -2.6 to -2.0, so the value read from the live object below can only
    // come from the saved file.
    WriteFile(LevelFile(), Replaced(ReadFile(LevelFile()), "\"position\": [-2.6, 0.5]", "\"position\": [-2.0, 0.5]"));
    Step();
    EXPECT_EQ(watch->rebuilds(), 1);
    EXPECT_NE(&Live(), before);
    EXPECT_FLOAT_EQ(OptionZero().localPosition().x, -2.0f);
    EXPECT_TRUE(GamePlay::instance()->levelOptionsUI->activeSelf());
}

TEST_F(LevelWatchTest, ASaveOfOneOfItsPicturesRebuildsItWithTheNewPicture) {
    const fs::path picture = content / "art/levels/icon_piggy.svg";
    // Finds the object anew on each call, since the one seen before the save belongs to the level
    // that the rebuild replaces.
    auto sprite = [] { return OptionZero().FindChild("Start")->GetComponent<SpriteRenderer>()->sprite; };
    TextureCache& textures = RenderModule::Current()->textures();
    const auto before = sprite();
    ASSERT_EQ(textures.Image(picture).width, 300);  // drawn once, so the window keeps its texture
    // The new size makes a stale cached image visible: a picture that was not read again would
    // still be 300 wide.
    WriteFile(picture, Replaced(ReadFile(picture), "width=\"300\" height=\"300\"", "width=\"320\" height=\"320\""));
    Step();
    EXPECT_EQ(watch->rebuilds(), 1);
    EXPECT_NE(sprite(), before);
    EXPECT_EQ(textures.Image(picture).width, 320);
}

TEST_F(LevelWatchTest, FilesTheLevelIsNotBuiltFromAreIgnored) {
    const Level* before = &Live();
    // Three near misses: a new picture in the folder of the level's art, another level's file
    // saved unchanged, and a file that is no content at all. The longer run of 10 frames gives a
    // wrong rebuild time to show.
    WriteFile(content / "art/levels/unrelated.svg", ReadFile(content / "art/levels/coin.svg"));
    WriteFile(content / "levels/level_02.json", ReadFile(content / "levels/level_02.json"));
    WriteFile(content / "levels/notes.txt", "not content");
    Step(10);
    EXPECT_EQ(watch->rebuilds(), 0);
    EXPECT_EQ(&Live(), before);
}

TEST_F(LevelWatchTest, ABrokenSaveLeavesTheLevelRunningAndShowsTheErrorUntilAGoodSave) {
    const Level* before = &Live();
    const std::string good = ReadFile(LevelFile());
    // Still valid JSON, so the fault is found only when the collider's size is read; that is why
    // the message can name the object and the field.
    WriteFile(LevelFile(), Replaced(good, "\"size\": [3, 3]", "\"size\": \"big\""));
    Step();
    EXPECT_EQ(watch->rebuilds(), 0);
    EXPECT_EQ(&Live(), before);
    ASSERT_TRUE(overlay->shown());
    EXPECT_NE(overlay->text().find("levels/level_01.json: Level 01/Option 0: BoxCollider2D.size: expected [x, y], got \"big\""), std::string::npos)
        << overlay->text();

    WriteFile(LevelFile(), "{\"name\": ");  // a save that does not even parse
    Step();
    EXPECT_TRUE(overlay->shown());
    EXPECT_EQ(&Live(), before);

    WriteFile(LevelFile(), good);
    Step();
    EXPECT_FALSE(overlay->shown());
    // The count is 1, not 3: the two failed saves are not counted. The good text equals what the
    // running level was built from, yet it still causes a rebuild and clears the error.
    EXPECT_EQ(watch->rebuilds(), 1);
    EXPECT_NE(&Live(), before);
}

TEST_F(LevelWatchTest, ASaveDuringAnOptionsPlayRebuildsIntoThatOption) {
    Live().playOptions.at(1)->Click();
    // Waits out the change from picker to play; until both conditions hold, the option is not yet
    // fully in play.
    StepUntil([] { return GamePlay::instance()->ingameplayUI->activeSelf() && !GamePlay::instance()->levelOptionsUI->activeSelf(); });
    const Level* before = &Live();
    // Writes the same text back. The save itself is enough for a rebuild, and the argument is read
    // before WriteFile empties the file.
    WriteFile(LevelFile(), ReadFile(LevelFile()));
    Step();
    EXPECT_EQ(watch->rebuilds(), 1);
    ASSERT_NE(&Live(), before);
    // The rebuilt level needs further frames to get back into option 1, so this waits instead of
    // checking at once.
    StepUntil([] { return Live().playScenes.at(1)->activeSelf() && GamePlay::instance()->ingameplayUI->activeSelf(); });
    EXPECT_EQ(Live().playingId(), 1);
}

}  // namespace
