#pragma once
// The remote settings: the level order, the advert pacing and a few switches, each a static
// property over the settings store. Getters read the store at every call, so a value applied
// during a run counts from the next read; an absent key reads as its built-in default.
// Booleans are stored as integers: 1 true, 0 false, except ShowInterOutsideGamePlay, stored
// inverted (0 true, 1 false).
#include <string>

namespace VEXA {

class GameConfig {
public:
    // The store keys; the remote-configuration project defines the same names.
    static inline const std::string levelShowInterKey = "level_show_inter";
    static inline const std::string interDelayKey = "inters_delay";
    static inline const std::string levelIdsKey = "level_ids";
    static inline const std::string levelBonusIdsKey = "level_bonus_ids";
    static inline const std::string levelBonusOffsetKey = "level_bonus_offset";
    static inline const std::string internetRequirementKey = "internet_require";
    static inline const std::string chooseItemAdsBannerKey = "choose_item_ads_banner";
    static inline const std::string showInterOutsideGamePlayKey = "inter_outside_gameplay";
    static inline const std::string levelEnableAOAKey = "enable_aoa_at_lvl";
    static inline const std::string collapseDelayKey = "collapse_call_delay";
    static inline const std::string oldRuleCollapsibleKey = "oldrule_collapsible";

    static int LevelShowInters();                        // lowest finished level index followed by an interstitial; 1
    static void SetLevelShowInters(int value);
    static int IntersDelay();                            // seconds between full-screen adverts; 20
    static void SetIntersDelay(int value);
    static std::string LevelIds();                       // JSON array of level template ids, the play order
    static void SetLevelIds(const std::string& value);   // stored as given, unchecked
    static std::string LevelBonusIds();                  // JSON array of bonus level template ids; "[14,23]"
    static void SetLevelBonusIds(const std::string& value);
    static int LevelBonusOffset();                       // the bonus offer comes every this many levels; 4
    static void SetLevelBonusOffset(int value);
    static bool InternetRequire();                       // whether the no-internet watcher runs; false
    static void SetInternetRequire(bool value);
    static bool ChooseItemAdsBanner();                   // banner left alone while the item chooser is open; true
    static void SetChooseItemAdsBanner(bool value);
    static bool ShowInterOutsideGamePlay();              // interstitial buttons outside play ask for adverts; true
    static void SetShowInterOutsideGamePlay(bool value);
    static int LevelEnableAOA();                         // least progress for app-open adverts, negative for none; 1
    static void SetLevelEnableAOA(int value);
    static int CollapseCallDelay();                      // seconds between collapsible banner requests, negative for none; 30
    static void SetCollapseCallDelay(int value);
    static bool OldRuleCollapsible();                    // banner requests without a fresh request id; false
    static void SetOldRuleCollapsible(bool value);

    static bool CanShowInter(int level);                 // level >= LevelShowInters
};

}  // namespace VEXA
