/*
 * Runs GameConfig's static getters and setters against a PlayerSettings store in a temporary
 * directory. The fixture makes that store the current one, so a value written through a setter can
 * be checked raw under its key, and an integer written raw can be checked through the getter. The
 * tables pair each key with its functions, and the loops reuse one store, so rows that need an
 * absent key delete it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "GameConfigDefaults.h"
#include "TempDir.h"
#include "platform/store/PlayerSettings.h"
#include "services/GameConfig.h"

using VEXA::GameConfig;

namespace {

class GameConfigTest : public testing::Test {
protected:
    void SetUp() override { engine::PlayerSettings::SetCurrent(&settings); }
    // Runs before the members are destroyed, so the current pointer never outlives the store it
    // points to.
    void TearDown() override { engine::PlayerSettings::SetCurrent(nullptr); }

    testsupport::TempDir dir;
    // Declared after dir because its path comes from it. Destruction runs in reverse, so the store
    // goes before its directory.
    engine::PlayerSettings settings{dir.path() / "settings.db"};
};

TEST_F(GameConfigTest, AbsentKeysReadTheBuiltInDefaults) {
    ExpectBuiltInDefaults();
}

TEST_F(GameConfigTest, IntegersAndTextsAreStoredAsGivenUnderTheirKeys) {
    struct Case {
        const std::string& key;
        std::function<void()> set;
        std::function<int()> get;
        int value;
    };
    const Case cases[] = {
        {GameConfig::levelShowInterKey, [] { GameConfig::SetLevelShowInters(5); }, GameConfig::LevelShowInters, 5},
        {GameConfig::interDelayKey, [] { GameConfig::SetIntersDelay(-3); }, GameConfig::IntersDelay, -3},
        {GameConfig::levelBonusOffsetKey, [] { GameConfig::SetLevelBonusOffset(0); }, GameConfig::LevelBonusOffset, 0},
        {GameConfig::levelEnableAOAKey, [] { GameConfig::SetLevelEnableAOA(-1); }, GameConfig::LevelEnableAOA, -1},
        {GameConfig::collapseDelayKey, [] { GameConfig::SetCollapseCallDelay(45); }, GameConfig::CollapseCallDelay, 45},
    };
    for (const Case& c : cases) {
        c.set();
        // The fallback 12345 matches no row's value, so a setter that wrote nothing, or wrote
        // under another key, fails here instead of passing by luck.
        EXPECT_EQ(settings.GetInt(c.key, 12345), c.value) << c.key;
        EXPECT_EQ(c.get(), c.value) << c.key;
    }
    // The text is not parsed or checked on the way in: malformed JSON comes back unchanged.
    GameConfig::SetLevelIds("not json");
    EXPECT_EQ(settings.GetString("level_ids"), "not json");
    GameConfig::SetLevelBonusIds("[]");
    EXPECT_EQ(GameConfig::LevelBonusIds(), "[]");
}

TEST_F(GameConfigTest, BooleansUseTheirStoredFormsAndReadTrueOnlyForTheTrueInteger) {
    struct Case {
        const std::string& key;
        std::function<void(bool)> set;
        std::function<bool()> get;
        // The raw integer that set(true) must write. It is 0 for showInterOutsideGamePlayKey,
        // whose stored form is inverted, so set(false) must write 1 - 0 = 1 there.
        int storedTrue;
    };
    const Case cases[] = {
        {GameConfig::internetRequirementKey, GameConfig::SetInternetRequire, GameConfig::InternetRequire, 1},
        {GameConfig::chooseItemAdsBannerKey, GameConfig::SetChooseItemAdsBanner, GameConfig::ChooseItemAdsBanner, 1},
        {GameConfig::showInterOutsideGamePlayKey, GameConfig::SetShowInterOutsideGamePlay, GameConfig::ShowInterOutsideGamePlay, 0},
        {GameConfig::oldRuleCollapsibleKey, GameConfig::SetOldRuleCollapsible, GameConfig::OldRuleCollapsible, 1},
    };
    for (const Case& c : cases) {
        c.set(true);
        EXPECT_EQ(settings.GetInt(c.key, 12345), c.storedTrue) << c.key;
        EXPECT_TRUE(c.get()) << c.key;
        c.set(false);
        EXPECT_EQ(settings.GetInt(c.key, 12345), 1 - c.storedTrue) << c.key;
        EXPECT_FALSE(c.get()) << c.key;
        // 7 is neither stored form. A getter that tested for non-zero would read true for the
        // plain flags, so this pins an exact comparison.
        settings.SetInt(c.key, 7);
        EXPECT_FALSE(c.get()) << c.key << " with a stored 7";
    }
}

TEST_F(GameConfigTest, CanShowInterFromTheStoredLowestLevel) {
    // With nothing stored the lowest level is the built-in 1, and the bound is inclusive: 0 is
    // refused and 1 allowed, then 4 refused and 5 allowed once 5 is stored.
    EXPECT_FALSE(GameConfig::CanShowInter(0));
    EXPECT_TRUE(GameConfig::CanShowInter(1));
    GameConfig::SetLevelShowInters(5);
    EXPECT_FALSE(GameConfig::CanShowInter(4));
    EXPECT_TRUE(GameConfig::CanShowInter(5));
}

TEST_F(GameConfigTest, StoredIntegersReadAsTheFlagsTheyStandFor) {
    struct Case {
        const std::string& key;
        std::optional<int> stored;  // nothing: the key is absent
        bool (*get)();
        bool expected;
    };
    const Case cases[] = {
        {GameConfig::chooseItemAdsBannerKey, std::nullopt, GameConfig::ChooseItemAdsBanner, true},
        {GameConfig::chooseItemAdsBannerKey, 0, GameConfig::ChooseItemAdsBanner, false},
        {GameConfig::chooseItemAdsBannerKey, 1, GameConfig::ChooseItemAdsBanner, true},
        {GameConfig::chooseItemAdsBannerKey, 2, GameConfig::ChooseItemAdsBanner, false},
        {GameConfig::showInterOutsideGamePlayKey, std::nullopt, GameConfig::ShowInterOutsideGamePlay, true},
        {GameConfig::showInterOutsideGamePlayKey, 0, GameConfig::ShowInterOutsideGamePlay, true},
        {GameConfig::showInterOutsideGamePlayKey, 1, GameConfig::ShowInterOutsideGamePlay, false},
        {GameConfig::showInterOutsideGamePlayKey, -1, GameConfig::ShowInterOutsideGamePlay, false},
    };
    for (const Case& c : cases) {
        // Rows share keys, so the previous row's value must go; otherwise a row with nothing
        // stored would depend on its place in the table.
        settings.Delete(c.key);
        if (c.stored) settings.SetInt(c.key, *c.stored);
        EXPECT_EQ(c.get(), c.expected) << c.key << " stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
    }
    GameConfig::SetShowInterOutsideGamePlay(false);
    // The setter's side of the inversion: false is written as 1, and the fallback -5 cannot be
    // mistaken for it.
    EXPECT_EQ(settings.GetInt(GameConfig::showInterOutsideGamePlayKey, -5), 1);
}

TEST_F(GameConfigTest, CanShowInterOnlyFromTheLowestLevelOn) {
    struct Case {
        std::optional<int> levelShowInters;  // nothing: the built-in 1
        int level;
        bool expected;
    };
    // The stored level is compared as it is, with no clamping at zero: -2 allows level -2 and
    // refuses -3.
    const Case cases[] = {
        {std::nullopt, -1, false}, {std::nullopt, 0, false}, {std::nullopt, 1, true}, {std::nullopt, 30, true},
        {5, 0, false}, {5, 4, false}, {5, 5, true}, {0, 0, true}, {-2, -2, true}, {-2, -3, false},
    };
    for (const Case& c : cases) {
        settings.Delete(GameConfig::levelShowInterKey);
        if (c.levelShowInters) GameConfig::SetLevelShowInters(*c.levelShowInters);
        EXPECT_EQ(GameConfig::CanShowInter(c.level), c.expected)
            << "level " << c.level << " with level_show_inter " << c.levelShowInters.value_or(1);
    }
}

}  // namespace
