/*
 * Keeps four day counters in the settings store and moves them at most once per calendar day.
 * CheckRetention takes today's number from span(), compares it with the stored days and writes the
 * new values. The two day numbers are stored as decimal text, the two counts as integers.
 */
#include "services/TimeManager.h"

#include <charconv>
#include <ctime>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerSettings.h"

namespace {

const std::string kFirstDayKey = "first_day_played";
const std::string kLastDayKey = "last_day_played";
const std::string kRetentionKey = "retention";
const std::string kDayPlayedKey = "day_played";

// Built on first use and empty until SetClock fills it; span() then falls back to the system
// clock.
TimeManager::Clock& DeviceClock() {
    static TimeManager::Clock clock;
    return clock;
}

engine::PlayerSettings& Store() { return engine::PlayerSettings::Current(); }

int64_t ReadDay(const std::string& key) {
    const std::string text = Store().GetString(key, "0");
    int64_t day = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), day);
    // The whole text must be a number: "12x" parses as 12 but stops before the end, so it reads as
    // 0, like an absent key.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("stored " + key + " is not a day number: " + text + "; it reads as 0");
        return 0;
    }
    return day;
}

}  // namespace

int64_t TimeManager::firstDayPlayed() { return ReadDay(kFirstDayKey); }
void TimeManager::SetFirstDayPlayed(int64_t day) { Store().SetString(kFirstDayKey, std::to_string(day)); }
int64_t TimeManager::lastDayPlayed() { return ReadDay(kLastDayKey); }
void TimeManager::SetLastDayPlayed(int64_t day) { Store().SetString(kLastDayKey, std::to_string(day)); }
int TimeManager::retention() { return Store().GetInt(kRetentionKey, 0); }
void TimeManager::SetRetention(int days) { Store().SetInt(kRetentionKey, days); }
int TimeManager::dayPlayed() { return Store().GetInt(kDayPlayedKey, 0); }
void TimeManager::SetDayPlayed(int days) { Store().SetInt(kDayPlayedKey, days); }

std::chrono::seconds TimeManager::span() {
    using namespace std::chrono;
    const system_clock::time_point now = DeviceClock() ? DeviceClock()() : system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // tm counts years from 1900 and months from 0, hence the offsets where the date is built.
    localtime_r(&seconds, &local);
    // Both ends are local wall-clock times, so the span counts calendar days whatever the zone.
    const sys_days date{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const sys_days origin{year{2023} / January / 1};
    return duration_cast<std::chrono::seconds>(date - origin) + hours{local.tm_hour} + minutes{local.tm_min} +
           std::chrono::seconds{local.tm_sec};
}

// 2 January 2023, 13:00 gives 86400 + 46800 = 133200 seconds, so day 1.
int64_t TimeManager::today() { return span().count() / 86400; }

void TimeManager::CheckRetention() {
    const int64_t day = today();
    // A stored 0 means no first day yet. Retention is left unwritten here and so reads as 0.
    if (firstDayPlayed() == 0) {
        SetFirstDayPlayed(day);
        SetLastDayPlayed(day);
        SetDayPlayed(1);
        return;
    }
    // A second run on the same day changes nothing, nor does a clock set back before the last
    // stored day.
    if (lastDayPlayed() >= day) return;
    SetLastDayPlayed(day);
    // With first day 400 and a second visit on day 403, retention becomes 3 while the days played
    // go from 1 to 2.
    SetRetention(static_cast<int>(static_cast<uint32_t>(day - firstDayPlayed())));
    SetDayPlayed(dayPlayed() + 1);
}

void TimeManager::SetClock(Clock clock) { DeviceClock() = std::move(clock); }
