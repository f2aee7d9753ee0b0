#pragma once
// A headless runtime with the settings store of one test, a fixed clock on day 100, captured
// log lines and a FirebaseManager created on demand.
#include <gtest/gtest.h>

#include <ctime>

#include "TempDir.h"
#include "platform/core/Dispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerSettings.h"
#include "services/FirebaseManager.h"
#include "services/TimeManager.h"

namespace servicetest {

/// A local date and time as a clock reading.
inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class RemoteConfigRig : public testing::Test {
protected:
    RemoteConfigRig() {
        engine::PlayerSettings::SetCurrent(&settings);
        TimeManager::SetClock([] { return LocalTime(2023, 4, 11, 12, 0, 0); });  // day 100
    }
    ~RemoteConfigRig() override {
        engine::Dispatcher::Clear();
        TimeManager::SetClock({});
        engine::PlayerSettings::SetCurrent(nullptr);
    }

    /// The manager, awake; its first frame starts the dependency check.
    VEXA::FirebaseManager& CreateManager() {
        VEXA::FirebaseManager* manager = nullptr;
        {
            engine::Runtime::BuildScope scope(runtime);
            manager = &runtime.CreateObject("FirebaseManager").AddComponent<VEXA::FirebaseManager>();
        }
        return *manager;
    }

    /// The texts of the lines logged so far at the given level.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const engine::LogLine& line : log.lines())
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }

    testsupport::TempDir dir;
    engine::PlayerSettings settings{dir.path() / "settings.db"};
    engine::LogCapture log;
    engine::Runtime runtime;
};

}  // namespace servicetest
