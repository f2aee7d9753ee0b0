/*
 * Checks which level ids the play scene puts in its normal and bonus lists, and when a finished
 * fetch may change them. Each test writes the two id settings, starts up, opens a play scene over
 * numbered templates and reads both lists back as ids. Later fetches are imitated by changing the
 * settings and invoking OnFetchDone by hand, either during a play or at home.
 */
#include <numeric>

#include "FlowRig.h"
#include "services/GameConfig.h"

namespace flowtest {
namespace {

using VEXA::GameConfig;

// The range must not run backwards by more than one: the size would go negative and convert to a
// huge unsigned count.
std::vector<int> Range(int from, int to) {  // from..to, both included
    std::vector<int> ids(to - from + 1);
    std::iota(ids.begin(), ids.end(), from);
    return ids;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ListCase {
    const char* name;
    int templates;
    const char* levelIds;  // null: the built-in default
    const char* bonusIds;
    std::vector<int> levels, bonus;
};

class LevelListsTest : public FlowRig {};
class LevelListsTableTest : public FlowRig, public testing::WithParamInterface<ListCase> {};

TEST_P(LevelListsTableTest, BuiltFromTheRemoteIdListsThenTheTemplatesTheyDoNotCover) {
    const ListCase& c = GetParam();
    // Written before StartUp and PlayScene because no fetch event follows here to make the scene
    // read them again.
    if (c.levelIds) GameConfig::SetLevelIds(c.levelIds);
    if (c.bonusIds) GameConfig::SetLevelBonusIds(c.bonusIds);
    StartUp();
    GamePlay& play = PlayScene(Templates(c.templates));
    EXPECT_EQ(TemplateIds(play, play.levelPrefabs), c.levels);
    EXPECT_EQ(TemplateIds(play, play.levelBonusPrefabs), c.bonus);
}

// The tail of the level list starts at the template whose index equals the number of entries in
// both lists together, whether or not those entries are usable. With "[1, \"x\", 0]" and "[5]"
// that is 3 + 1 = 4, so 1 and 0 are followed by 4 and 5. With "[3, 3, 99]" it is 3: the repeat
// stays, 99 is dropped and templates 0 to 2 do not appear.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelListsTableTest,
    testing::Values(
        ListCase{"Defaults30Templates", 30, nullptr, nullptr, Join(Join(Range(0, 13), Range(15, 22)), Range(24, 29)), {14, 23}},
        ListCase{"RepeatsAndAnUnknownId", 10, "[3, 3, 99]", "[]", {3, 3, 3, 4, 5, 6, 7, 8, 9}, {}},
        ListCase{"BothEmpty", 4, "", "", {0, 1, 2, 3}, {}},
        ListCase{"NotArrays", 4, "{\"a\": 1}", "oops", {0, 1, 2, 3}, {}},
        ListCase{"AnEntryThatIsNoIdStillCounts", 6, "[1, \"x\", 0]", "[5]", {1, 0, 4, 5}, {5}},
        ListCase{"ListsLongerThanTheContent", 3, "[2, 1, 0, 7]", "[1]", {2, 1, 0}, {1}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(LevelListsTest, ABadListIsReportedWithItsKey) {
    GameConfig::SetLevelIds("oops");
    StartUp();
    PlayScene(Templates(2));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "remote setting level_ids is not a JSON array of level ids: oops; it gives no levels"));
}

TEST_F(LevelListsTest, AFetchDuringPlayLeavesTheListsAndOneAtHomeRebuildsThem) {
    GameConfig::SetLevelIds("[0, 1]");
    GameConfig::SetLevelBonusIds("[2]");
    StartUp();
    GamePlay& play = PlayScene(Templates(4));
    VEXA::FirebaseManager& firebase = *VEXA::BridgeController::instance()->firebaseManager;
    ASSERT_EQ(TemplateIds(play, play.levelPrefabs), (std::vector<int>{0, 1, 3}));

    play.Play(0, false, std::nullopt);
    GameConfig::SetLevelIds("[3, 2, 1, 0]");
    GameConfig::SetLevelBonusIds("[]");
    firebase.OnFetchDone.Invoke();
    EXPECT_EQ(TemplateIds(play, play.levelPrefabs), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(TemplateIds(play, play.levelBonusPrefabs), (std::vector<int>{2}));

    play.ClearLevel();
    firebase.OnFetchDone.Invoke();
    EXPECT_EQ(TemplateIds(play, play.levelPrefabs), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(play.levelBonusPrefabs.empty());
}

// It once emptied the list under the fade, which then failed to open the level.
TEST_F(LevelListsTest, AFetchDuringThePlayFadeWaitsUntilThePlayIsOver) {
    GameConfig::SetLevelIds("[0, 1]");
    StartUp();
    GamePlay& play = PlayScene(Templates(3));
    VEXA::FirebaseManager& firebase = *VEXA::BridgeController::instance()->firebaseManager;
    Frames(1);
    play.PressPlay();
    // Two frames leave the fade still running, so the fetch arrives after the press but before the
    // level opens.
    Frames(2);
    GameConfig::SetLevelIds("[99, 99, 99]");  // no level at all
    firebase.OnFetchDone.Invoke();
    RunFade();
    ASSERT_TRUE(play.playingData.level);
    EXPECT_TRUE(Shown(play.levelOptionsUI));
    EXPECT_EQ(TemplateIds(play, play.levelPrefabs), (std::vector<int>{0, 1}));

    // OnFetchDone is not invoked again: going home is enough to apply the lists that were held
    // back.
    play.GoHome();
    RunFade();
    EXPECT_TRUE(play.levelPrefabs.empty());
}

TEST_F(LevelListsTest, ThePlaySceneLetsGoOfTheFetchEventWhenItGoes) {
    StartUp();
    GamePlay& play = PlayScene(Templates(1));
    VEXA::FirebaseManager& firebase = *VEXA::BridgeController::instance()->firebaseManager;
    // Checked first so that the zero at the end proves an unsubscription and not that nobody ever
    // subscribed.
    EXPECT_EQ(firebase.OnFetchDone.SubscriberCount(), 1u);
    Destroy(play.sceneObject());
    Frames(1);
    EXPECT_EQ(firebase.OnFetchDone.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace flowtest
