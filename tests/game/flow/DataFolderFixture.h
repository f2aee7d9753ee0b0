/*
 * Runs each test against a temporary data folder of its own, so saves never meet those of another
 * test. SetUp points the save and settings stores at members of the fixture and TearDown clears
 * both pointers while those members still exist. The listing helpers then show which files a save
 * left.
 */
#pragma once
// A fresh data folder with a settings store in it, set as the save store's folder for one test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "game/flow/SaveLoadSystem.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerSettings.h"

namespace gameflowtest {

inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with a written
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// The listing without the settings store's own files.
inline std::vector<std::string> RecordFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names = Listing(folder);
    std::erase_if(names, [](const std::string& name) { return name.starts_with("settings.db"); });
    return names;
}

class DataFolderFixture : public testing::Test {
protected:
    void SetUp() override {
        SaveLoadSystem::SetDataFolder(&files);
        engine::PlayerSettings::SetCurrent(&settings);
    }
    void TearDown() override {
        engine::PlayerSettings::SetCurrent(nullptr);
        SaveLoadSystem::SetDataFolder(nullptr);
    }

    std::string PathOf(const std::string& relative) const { return (files.root() / relative).string(); }

    // Order matters: files is built from dir, and settings from files.
    testsupport::TempDir dir;
    engine::Files files{dir.path() / "data"};
    engine::PlayerSettings settings{files.Resolve("settings.db")};
    engine::LogCapture log;
};

}  // namespace gameflowtest
