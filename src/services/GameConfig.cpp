/*
 * Keeps each remote setting as one entry of the settings store, with a getter that passes the
 * built-in default along with the read and a setter that writes the value as given. Nothing is
 * cached or range-checked here. Booleans go through ReadFlag and WriteFlag, which must be given
 * the same trueValue for the same key, or a flag would read back reversed.
 */
#include "services/GameConfig.h"

#include "platform/store/PlayerSettings.h"

namespace VEXA {

namespace {

engine::PlayerSettings& Store() { return engine::PlayerSettings::Current(); }

// The 22 ids leave out 14 and 23, the default bonus levels; after 13 the order goes on with 15, so
// position 14 counted from 0 holds id 15.
constexpr const char* kDefaultLevelIds = "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22]";
constexpr const char* kDefaultLevelBonusIds = "[14,23]";

// A boolean reads true only for its exact "true" integer; anything else stored is false.
bool ReadFlag(const std::string& key, bool fallback, int trueValue) {
    // trueValue must be 0 or 1 for this to give the other one. The fallback is turned into the
    // same encoding, so an absent key passes through the same comparison as a stored one.
    const int falseValue = 1 - trueValue;
    return Store().GetInt(key, fallback ? trueValue : falseValue) == trueValue;
}
void WriteFlag(const std::string& key, bool value, int trueValue) { Store().SetInt(key, value ? trueValue : 1 - trueValue); }

}  // namespace

int GameConfig::LevelShowInters() { return Store().GetInt(levelShowInterKey, 1); }
void GameConfig::SetLevelShowInters(int value) { Store().SetInt(levelShowInterKey, value); }

int GameConfig::IntersDelay() { return Store().GetInt(interDelayKey, 20); }
void GameConfig::SetIntersDelay(int value) { Store().SetInt(interDelayKey, value); }

std::string GameConfig::LevelIds() { return Store().GetString(levelIdsKey, kDefaultLevelIds); }
void GameConfig::SetLevelIds(const std::string& value) { Store().SetString(levelIdsKey, value); }

std::string GameConfig::LevelBonusIds() { return Store().GetString(levelBonusIdsKey, kDefaultLevelBonusIds); }
void GameConfig::SetLevelBonusIds(const std::string& value) { Store().SetString(levelBonusIdsKey, value); }

int GameConfig::LevelBonusOffset() { return Store().GetInt(levelBonusOffsetKey, 4); }
void GameConfig::SetLevelBonusOffset(int value) { Store().SetInt(levelBonusOffsetKey, value); }

bool GameConfig::InternetRequire() { return ReadFlag(internetRequirementKey, false, 1); }
void GameConfig::SetInternetRequire(bool value) { WriteFlag(internetRequirementKey, value, 1); }

bool GameConfig::ChooseItemAdsBanner() { return ReadFlag(chooseItemAdsBannerKey, true, 1); }
void GameConfig::SetChooseItemAdsBanner(bool value) { WriteFlag(chooseItemAdsBannerKey, value, 1); }

// With trueValue 0 an absent key reads as 0 and gives true; setting false writes 1, which reads
// back as false.
bool GameConfig::ShowInterOutsideGamePlay() { return ReadFlag(showInterOutsideGamePlayKey, true, 0); }
void GameConfig::SetShowInterOutsideGamePlay(bool value) { WriteFlag(showInterOutsideGamePlayKey, value, 0); }

int GameConfig::LevelEnableAOA() { return Store().GetInt(levelEnableAOAKey, 1); }
void GameConfig::SetLevelEnableAOA(int value) { Store().SetInt(levelEnableAOAKey, value); }

int GameConfig::CollapseCallDelay() { return Store().GetInt(collapseDelayKey, 30); }
void GameConfig::SetCollapseCallDelay(int value) { Store().SetInt(collapseDelayKey, value); }

bool GameConfig::OldRuleCollapsible() { return ReadFlag(oldRuleCollapsibleKey, false, 1); }
void GameConfig::SetOldRuleCollapsible(bool value) { WriteFlag(oldRuleCollapsibleKey, value, 1); }

// Inclusive: with the default of 1, level 0 gives false and level 1 gives true.
bool GameConfig::CanShowInter(int level) { return level >= LevelShowInters(); }

}  // namespace VEXA
