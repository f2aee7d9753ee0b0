// Every level of the game played by its bot through the real flow, headless, as
// `pullpour --autoplay` plays it: Play, each option (tap, play scene, the bot's pointer actions,
// the rebuild), the result screen and Next; each level completes and the progress is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "tools/AutoPlay.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "game/flow/SaveLoadSystem.h"
#include "game/flow/UserData.h"
#include "game/toolkit/fluids/OngChuyenNuoc.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "game/screens/ChooseItemUI.h"
#include "game/screens/LevelBonusUI.h"

namespace {

using namespace engine;

// A bound for the loops below, so a bot that hangs fails its test: for 4 levels PlayAll() stops
// after 24000 steps.
constexpr int kLevelFrameBudget = 6000;  // frames a whole level may take, options and fades included

class AutoPlayTest : public testing::Test {
protected:
    // Runs before the members go, so the game is stopped while app and dir still exist.
    ~AutoPlayTest() override { StopGame(); }

    /// The program's options for a headless run over this test's own data folder.
    static CommandLine Headless(const testsupport::TempDir& dir) {
        CommandLine options;
        options.headless = true;
        options.dataDir = (dir.path() / "data").string();
        options.seed = 7;
        return options;
    }

    /// Starts the game and lets the bots in `botsDir` play until they are through.
    AutoPlay& PlayAll(const std::filesystem::path& botsDir, int levels) {
        StartGame(app.runtime(), app.files());
        auto player = std::make_unique<AutoPlay>(botsDir, [this](const std::string& line) { lines.push_back(line); });
        // Taken before the move below empties player; it is good for as long as the input module
        // keeps the source.
        AutoPlay& autoplay = *player;
        app.runtime().FindModule<InputModule>()->AddSource(std::move(player));
        // Ends on done() or on the spent budget, so callers assert done() before they rely on the
        // other results.
        for (int frame = 0; frame < kLevelFrameBudget * levels && !autoplay.done(); ++frame) app.runtime().Step();
        return autoplay;
    }

    std::filesystem::path GameBots() { return app.runtime().FindModule<ContentSystem>()->root() / "bots"; }

    // The order matters: app is built from dir, through Headless(), and is destroyed before it.
    testsupport::TempDir dir;
    Application app{Headless(dir)};
    std::vector<std::string> lines;
};

TEST_F(AutoPlayTest, EveryBotCompletesItsLevelAndTheProgressIsSaved) {
    // The 4 only sets the frame budget; how many levels must be completed is read from
    // levelPrefabs.
    AutoPlay& autoplay = PlayAll(GameBots(), 4);
    ASSERT_TRUE(autoplay.done());
    const int levels = static_cast<int>(GamePlay::instance()->levelPrefabs.size());
    ASSERT_GE(levels, 2);
    EXPECT_TRUE(autoplay.succeeded());
    EXPECT_EQ(autoplay.completedLevels(), levels);
    ASSERT_EQ(lines.size(), static_cast<size_t>(levels));
    for (int i = 0; i < levels; ++i)
        EXPECT_TRUE(std::regex_match(lines[i], std::regex("level " + std::to_string(i + 1) + " complete in [0-9]+ frames"))) << lines[i];
    // After the last level the saved progress is the number of levels, one past the last index
    // counted from 0.
    EXPECT_EQ(SaveLoadSystem::Load<UserData>(UserData::Key, ""), UserData(levels, 0));
}

TEST_F(AutoPlayTest, EveryBotPlaysEveryOptionOfItsLevelAndOptionZeroLast) {
    StartGame(app.runtime(), app.files());
    // No bot plays here: the game is stepped only until GamePlay exists, since the levels are read
    // from it.
    ContentSystem& content = *app.runtime().FindModule<ContentSystem>();
    while (!GamePlay::instance()) app.runtime().Step();
    for (const Ref<Level>& level : GamePlay::instance()->allLevels) {
        const std::string path = content.templates().PathOf(level->sceneObject());
        LevelBotScript script = LevelBotScript::Load(LevelBotScript::FileFor(GameBots(), path), path);
        std::set<int> played;
        for (const OptionScript& option : script.options) played.insert(option.option);
        // Repeats collapse in the set, so this and the next check together rule out gaps: with 3
        // options, three different ids from 0 up of which the highest is 2 must be 0, 1 and 2.
        EXPECT_EQ(played.size(), level->playOptions.size()) << path;
        EXPECT_EQ(*played.rbegin() + 1, static_cast<int>(level->playOptions.size())) << path;
        EXPECT_EQ(script.options.back().option, 0) << path << ": option 0 completes the level, so it is played last";
    }
}

TEST_F(AutoPlayTest, TheDoorOfTheKeyOptionStandsOnTheFloor) {
    StartGame(app.runtime(), app.files());
    while (!GamePlay::instance()) app.runtime().Step();
    const Level& level = *GamePlay::instance()->allLevels.at(0);
    SceneObject* door = level.sceneObject().FindChild("Play 0/Door");
    SceneObject* floor = level.sceneObject().FindChild("Play 0/Floor");
    ASSERT_TRUE(door && floor);
    const Sprite& art = *door->GetComponent<SpriteRenderer>()->sprite;
    std::ifstream svg(art.file);
    const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    std::smatch height;  // the picture's own height, on its svg element
    // Takes the first height attribute in the file that holds a bare number; capture 1 is that
    // number, and a value with a unit, such as 20px, does not match.
    ASSERT_TRUE(std::regex_search(text, height, std::regex(R"re(height="([0-9.]+)")re"))) << art.file;
    // Pixels become units, and the pivot says how much of the height lies below the position: 200
    // px at 100 per unit with a pivot of 0.5 reaches 1 unit down.
    const float bottom = door->position().y - std::stof(height[1]) / art.pixelsPerUnit * art.pivot.y;
    const BoxCollider2D& ground = *floor->GetComponent<BoxCollider2D>();
    // The floor's top is its centre plus half its height: at y -3 with no offset and a height of
    // 0.4 it is -2.8.
    EXPECT_NEAR(bottom, floor->position().y + ground.offset().y + ground.size().y / 2, 0.05f);
}

TEST_F(AutoPlayTest, TheBathDrainsInsideItsTubWhenItsBotPullsThePlug) {
    StartGame(app.runtime(), app.files());
    // Set up as in PlayAll(), but with a loop of its own, since the scene has to be looked at
    // between steps.
    auto player = std::make_unique<AutoPlay>(GameBots(), [this](const std::string& line) { lines.push_back(line); });
    app.runtime().FindModule<InputModule>()->AddSource(std::move(player));
    // The drops still in play, in the tub and out of it.
    auto drops = [](const Level& level) {
        std::pair<int, int> inAndOut{0, 0};
        SceneObject* water = level.sceneObject().FindChild("Play 1/Water");
        for (size_t i = 0; water && i < water->childCount(); ++i) {
            const SceneObject& drop = *water->GetChild(i);
            if (!drop.activeInHierarchy()) continue;
            const Vec3 p = drop.position();
            // The tub's box in world units: a drop at (0, -4) is below it and counts as out.
            const bool inTub = std::fabs(p.x) < 2 && p.y > -3.8f && p.y < -0.7f;
            ++(inTub ? inAndOut.first : inAndOut.second);
        }
        return inAndOut;
    };
    std::optional<std::pair<int, int>> atMark, atEnd;
    for (int frame = 0; frame < kLevelFrameBudget && !atEnd; ++frame) {
        app.runtime().Step();
        GamePlay* play = GamePlay::instance();
        Level* level = play ? play->playingData.level.get() : nullptr;
        // Waits for option 1 with its play scene on; the size test comes before playScenes[1] is
        // read.
        if (!level || level->playingId() != 1 || level->playScenes.size() < 2 || !level->playScenes[1]->activeSelf()) continue;
        // Taken once, on the first frame the completion object shows while the scene is still up.
        if (!atMark && play->completedObj && play->completedObj->activeSelf()) atMark = drops(*level);
        // Needs the mark first, and setting it ends the loop on the frame a played option is
        // listed.
        if (atMark && !level->playedIds().empty()) atEnd = drops(*level);
    }
    ASSERT_TRUE(atMark && atEnd) << "the bath never drained";
    // Out of the tub: thrown over its sides, or still falling through the drain below it.
    EXPECT_LE(atMark->second, 6) << "drops thrown out of the tub";
    EXPECT_EQ(atEnd->first, 0) << "drops left in the tub when the play ends";
}

TEST_F(AutoPlayTest, TheFishTankFillsThroughTheTapWhenItsBotPlugsTheHoseIn) {
    StartGame(app.runtime(), app.files());
    SaveLoadSystem::Save(UserData(6, 0), UserData::Key, "");  // the run starts at the fish tank
    SaveLoadSystem::Flush();
    auto player = std::make_unique<AutoPlay>(GameBots(), [this](const std::string& line) { lines.push_back(line); });
    app.runtime().FindModule<InputModule>()->AddSource(std::move(player));
    // The drops in the option's play scene, in the tank and out of it.
    auto drops = [](const SceneObject& scene, const SceneObject& tank) {
        std::pair<int, int> inAndOut{0, 0};
        const Vec2 centre = tank.position().xy();
        // A stack of its own walks the whole tree, as drops may hang at any depth; children are
        // pushed whatever their parent's state, and layer and activity are tested object by
        // object.
        std::vector<const SceneObject*> open{&scene};
        while (!open.empty()) {
            const SceneObject& o = *open.back();
            open.pop_back();
            for (size_t i = 0; i < o.childCount(); ++i) open.push_back(o.GetChild(i));
            if (o.layer() != OngChuyenNuoc::kDropLayer || !o.activeInHierarchy()) continue;
            const Vec2 p = o.position().xy() - centre;
            // Relative to the tank's centre the box is 3 wide and 2.4 high: with the tank at (1,
            // 0), a drop at (2, 1) is in.
            ++(std::fabs(p.x) < 1.5f && std::fabs(p.y) < 1.2f ? inAndOut.first : inAndOut.second);
        }
        return inAndOut;
    };
    std::optional<std::pair<int, int>> atEnd;
    bool plugged = false;
    for (int frame = 0; frame < kLevelFrameBudget && !atEnd; ++frame) {
        app.runtime().Step();
        GamePlay* play = GamePlay::instance();
        Level* level = play ? play->playingData.level.get() : nullptr;
        if (!level || level->playingId() != 0 || level->playScenes.empty() || !level->playScenes[0]->activeSelf()) continue;
        SceneObject& scene = *level->playScenes[0];
        const OngChuyenNuoc* hose = scene.FindChild("Coupler")->GetComponent<OngChuyenNuoc>();
        // Set anew each frame, so after the loop it tells whether the hose was plugged in on the
        // very frame the drops were counted, not merely at some time.
        plugged = hose->transporting && hose->target->sceneObject().name() == "Tap Socket";
        if (play->completedObj->activeSelf() && level->sceneObject().FindChild("Play 0/Happy Fish")->activeSelf())
            atEnd = drops(scene, *scene.FindChild("Tank"));
    }
    ASSERT_TRUE(atEnd) << "the fish never got its water";
    EXPECT_TRUE(plugged) << "the water came another way than through the hose plugged into the tap";
    EXPECT_GE(atEnd->first, 12) << "drops in the tank";
    EXPECT_EQ(atEnd->second, 0) << "drops out of the tank";
}

TEST_F(AutoPlayTest, ABotThatDoesNotSolveItsLevelIsReportedAndTheProgressStays) {
    const std::filesystem::path bots = dir.path() / "bots";
    std::filesystem::create_directories(bots);
    // Valid to read, but it only waits, so option 0 is started and never solved. The temporary
    // stream closes at the end of the statement, before the bots read the file.
    std::ofstream(bots / "level_00.bot.json") << R"({"options": [{"option": 0, "actions": [{"wait": 30}]}]})";
    // One level's budget must outlast the bot's own patience, or done() would still be false
    // below.
    AutoPlay& autoplay = PlayAll(bots, 1);
    ASSERT_TRUE(autoplay.done());
    EXPECT_FALSE(autoplay.succeeded());
    EXPECT_EQ(autoplay.completedLevels(), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"level 1 not complete: the play never finished (option 0)"});
    std::optional<UserData> saved = SaveLoadSystem::Load<UserData>(UserData::Key, "");
    EXPECT_TRUE(!saved || saved->currentLevelId() == 0);
}

/// A notice or offer that opens over the first level's option picker while the bots play.
struct OpenOverlay {
    // Ends up in the test's name, where gtest takes only letters, digits and underscores.
    const char* name;
    // Called while the game runs, since the screens belong to a GamePlay that does not exist when
    // the table is built.
    engine::SceneObject* (*screen)(GamePlay& play);
};

const OpenOverlay kOverlays[] = {
    {"NoAdvertsNotice", [](GamePlay& play) { return play.noAdsUI.get(); }},
    {"BonusLevelOffer", [](GamePlay& play) { return &play.levelBonusUI->sceneObject(); }},
    {"ItemChooser", [](GamePlay& play) { return &play.chooseItemUI->sceneObject(); }},
};

class AutoPlayOverlayTest : public AutoPlayTest, public testing::WithParamInterface<OpenOverlay> {};

// The bots press its declining button at its centre, as a player would, before they pick an
// option under it, and then play on.
TEST_P(AutoPlayOverlayTest, AnOpenOverlayIsDeclinedThroughItsOwnButton) {
    StartGame(app.runtime(), app.files());
    auto player = std::make_unique<AutoPlay>(GameBots(), [this](const std::string& line) { lines.push_back(line); });
    app.runtime().FindModule<InputModule>()->AddSource(std::move(player));
    engine::SceneObject* overlay = nullptr;
    bool declinedBeforeAnOption = false;
    // Stops at the first report, so only the first level is played.
    for (int frame = 0; frame < kLevelFrameBudget && lines.empty(); ++frame) {
        app.runtime().Step();
        GamePlay* play = GamePlay::instance();
        if (!overlay && play && play->levelOptionsUI->activeInHierarchy()) {
            overlay = GetParam().screen(*play);
            overlay->SetActive(true);
        }
        // Turns true when the overlay is found closed with the option picker still showing, rather
        // than gone because an option under it was picked.
        if (overlay && !overlay->activeInHierarchy() && !declinedBeforeAnOption)
            declinedBeforeAnOption = play->levelOptionsUI->activeInHierarchy();
    }
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(declinedBeforeAnOption);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("level 1 complete in [0-9]+ frames"))) << lines[0];
}

// A failing run is named by its screen, such as
// Screens/AutoPlayOverlayTest.AnOpenOverlayIsDeclinedThroughItsOwnButton/ItemChooser.
INSTANTIATE_TEST_SUITE_P(Screens, AutoPlayOverlayTest, testing::ValuesIn(kOverlays),
                         [](const testing::TestParamInfo<OpenOverlay>& info) { return std::string(info.param.name); });

TEST_F(AutoPlayTest, AMissingBotIsReportedWithItsFile) {
    // The folder is never created, so the first script cannot be read, and the run must end with
    // that single report.
    AutoPlay& autoplay = PlayAll(dir.path() / "no-bots", 1);
    ASSERT_TRUE(autoplay.done());
    EXPECT_FALSE(autoplay.succeeded());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("level 1 not complete: its bot cannot be read"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("level_00.bot.json"), std::string::npos) << lines[0];
}

// What the mixer records over a whole played game: the music under everything, the effects of
// play standing out above it, and nothing that clips.
TEST(AutoPlayAudioTest, ThePlayedGameSoundsWithMusicAndEffectsAndNoClipping) {
    testsupport::TempDir dir;
    const std::filesystem::path wav = dir.path() / "play.wav";
    {
        // Built by hand, because the fixture's options name no audio file. The block destroys the
        // application before the recording is read.
        CommandLine options;
        options.headless = true;
        options.dataDir = (dir.path() / "data").string();
        options.seed = 7;
        options.audioOut = wav.string();
        Application app(options);
        StartGame(app.runtime(), app.files());
        auto player = std::make_unique<AutoPlay>(app.runtime().FindModule<ContentSystem>()->root() / "bots",
                                                 [](const std::string&) {});
        AutoPlay& autoplay = *player;
        app.runtime().FindModule<InputModule>()->AddSource(std::move(player));
        for (int frame = 0; frame < kLevelFrameBudget * 4 && !autoplay.done(); ++frame) app.runtime().Step();
        ASSERT_TRUE(autoplay.succeeded());
        StopGame();
    }
    const WavData out = WavFile::Read(wav);
    ASSERT_EQ(out.channels, 2);
    // Counted in frames: 4800 at a rate of 48000.
    const size_t window = static_cast<size_t>(out.sampleRate / 10);  // 100 ms
    std::vector<double> loudness;
    float peak = 0;
    for (size_t at = 0; at + window <= out.Frames(); at += window) {
        double sum = 0;
        // Samples are interleaved, two a frame: at that rate the window at frame 4800 covers
        // samples 9600 to 19199.
        for (size_t i = at * 2; i < (at + window) * 2; ++i) {
            sum += double(out.samples[i]) * out.samples[i];
            peak = std::max(peak, std::abs(out.samples[i]));
        }
        // Root mean square over both channels, so a steady level of 0.1 gives 0.1.
        loudness.push_back(std::sqrt(sum / double(window * 2)));
    }
    // Silence before the first window above 0.01 is cut off and not held against the music.
    const auto firstSound = std::find_if(loudness.begin(), loudness.end(), [](double rms) { return rms > 0.01; });
    ASSERT_NE(firstSound, loudness.end()) << "the whole game was silent";
    std::vector<double> heard(firstSound, loudness.end());
    const size_t quiet = size_t(std::count_if(heard.begin(), heard.end(), [](double rms) { return rms < 0.01; }));
    // Fewer than one window in twenty may be quiet: of 1000, at most 49.
    EXPECT_LT(quiet, heard.size() / 20) << "the music drops out";
    std::sort(heard.begin(), heard.end());
    // heard holds at least the window found above, so the middle and the back exist.
    const double median = heard[heard.size() / 2];
    EXPECT_GT(heard.back(), 2 * median) << "no effect stands out above the music";
    EXPECT_LT(peak, 0.99f) << "the mix clips";
}

}  // namespace
