#pragma once
// The play-day counters behind the retention user properties, kept in the settings store. Day 0
// is 1 January 2023 in local time; `today` counts whole days since then.
#include <chrono>
#include <cstdint>
#include <functional>

class TimeManager {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static int64_t firstDayPlayed();            // "first_day_played", decimal text; 0 when absent
    static void SetFirstDayPlayed(int64_t day);
    static int64_t lastDayPlayed();             // "last_day_played", decimal text; 0 when absent
    static void SetLastDayPlayed(int64_t day);
    static int retention();                     // "retention": days from the first to the latest day played; 0
    static void SetRetention(int days);
    static int dayPlayed();                     // "day_played": distinct days with a run; 0
    static void SetDayPlayed(int days);

    static std::chrono::seconds span();         // local time elapsed since 1 January 2023, 00:00
    static int64_t today();                     // whole days of span, dropped toward zero

    static void CheckRetention();               // once per run: the counters move to today
    static void SetClock(Clock clock);          // the device clock when empty (tests set a fixed one)
};
