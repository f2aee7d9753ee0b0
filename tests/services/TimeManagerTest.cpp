/*
 * Checks the day counters that TimeManager derives from a replaceable clock and keeps in the
 * player settings. RunOnDay sets the clock to noon of a chosen day and calls CheckRetention, which
 * stands for one run of the game; runs within a test share one settings file, so later ones build
 * on earlier ones. Clock and settings are global, so the fixture installs the settings first and
 * resets both at the end.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerSettings.h"
#include "services/TimeManager.h"

namespace {

/// Noon, local time, of the given day counted from 1 January 2023.
std::chrono::system_clock::time_point NoonOfDay(int day) {
    // mktime carries surplus days into the following months: day 100 gives 101 January, which
    // becomes 11 April. The -1 lets it work out whether summer time applies, so the result is noon
    // on the wall clock.
    std::tm local{};
    local.tm_year = 2023 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1 + day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class TimeManagerTest : public testing::Test {
protected:
    TimeManagerTest() { engine::PlayerSettings::SetCurrent(&settings); }
    ~TimeManagerTest() override {
        TimeManager::SetClock({});
        engine::PlayerSettings::SetCurrent(nullptr);
    }

    void RunOnDay(int day) {
        TimeManager::SetClock([day] { return NoonOfDay(day); });
        TimeManager::CheckRetention();
    }

    testsupport::TempDir dir;
    engine::PlayerSettings settings{dir.path() / "settings.db"};
};

TEST_F(TimeManagerTest, TodayCountsLocalDaysFromTheFirstOfJanuary2023) {
    for (int day : {0, 1, 100, 1500}) {
        TimeManager::SetClock([day] { return NoonOfDay(day); });
        EXPECT_EQ(TimeManager::today(), day);
        // Noon adds 43,200 seconds to the full days, so day 100 gives 8,683,200. A change to
        // summer time must not shift this.
        EXPECT_EQ(TimeManager::span().count(), day * 86400LL + 12 * 3600);
    }
}

TEST_F(TimeManagerTest, FirstRunStartsTheCountersAtToday) {
    EXPECT_EQ(TimeManager::firstDayPlayed(), 0);
    RunOnDay(100);
    EXPECT_EQ(TimeManager::firstDayPlayed(), 100);
    EXPECT_EQ(TimeManager::lastDayPlayed(), 100);
    EXPECT_EQ(TimeManager::dayPlayed(), 1);
    EXPECT_EQ(TimeManager::retention(), 0);
    EXPECT_EQ(settings.GetString("first_day_played"), "100");
    EXPECT_EQ(settings.GetString("last_day_played"), "100");
}

TEST_F(TimeManagerTest, LaterDaysMoveRetentionAndCountDistinctDays) {
    struct Run {
        int day;
        int64_t last;
        int retention;
        int dayPlayed;
    };
    // Retention is the distance from the first day, while dayPlayed counts distinct days: on day
    // 110 they are 10 and 3. Going back to day 105 changes neither, and the last day stays 110.
    const Run runs[] = {
        {100, 100, 0, 1},
        {100, 100, 0, 1},   // the same day again
        {103, 103, 3, 2},
        {110, 110, 10, 3},
        {105, 110, 10, 3},  // the clock set back
    };
    for (const Run& run : runs) {
        RunOnDay(run.day);
        EXPECT_EQ(TimeManager::firstDayPlayed(), 100) << "day " << run.day;
        EXPECT_EQ(TimeManager::lastDayPlayed(), run.last) << "day " << run.day;
        EXPECT_EQ(TimeManager::retention(), run.retention) << "day " << run.day;
        EXPECT_EQ(TimeManager::dayPlayed(), run.dayPlayed) << "day " << run.day;
    }
}

TEST_F(TimeManagerTest, ADamagedDayNumberReadsAsZeroWithAWarning) {
    settings.SetString("first_day_played", "yesterday");
    engine::LogCapture log;
    EXPECT_EQ(TimeManager::firstDayPlayed(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored first_day_played is not a day number: yesterday; it reads as 0"));
}

}  // namespace
