#pragma once
// Every game setting reads its built-in default: what a fresh store, or a run whose fetch
// failed, must show.
#include <gtest/gtest.h>

#include "services/GameConfig.h"

inline void ExpectBuiltInDefaults() {
    using VEXA::GameConfig;
    EXPECT_EQ(GameConfig::LevelShowInters(), 1);
    EXPECT_EQ(GameConfig::IntersDelay(), 20);
    EXPECT_EQ(GameConfig::LevelIds(), "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22]");
    EXPECT_EQ(GameConfig::LevelBonusIds(), "[14,23]");
    EXPECT_EQ(GameConfig::LevelBonusOffset(), 4);
    EXPECT_FALSE(GameConfig::InternetRequire());
    EXPECT_TRUE(GameConfig::ChooseItemAdsBanner());
    EXPECT_TRUE(GameConfig::ShowInterOutsideGamePlay());
    EXPECT_EQ(GameConfig::LevelEnableAOA(), 1);
    EXPECT_EQ(GameConfig::CollapseCallDelay(), 30);
    EXPECT_FALSE(GameConfig::OldRuleCollapsible());
}
