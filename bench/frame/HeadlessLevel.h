#pragma once
// HeadlessLevel: the whole game started headless in a data folder of its own, with one level
// template opened straight into its option 0 (as `pullpour --headless --level N --option 0`),
// stepped until the option's play scene shows and the fade has cleared.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/Math.h"

class Level;

class HeadlessLevel {
public:
    explicit HeadlessLevel(int templateIndex);  // throws std::runtime_error when the level never comes into play
    ~HeadlessLevel();
    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    engine::Runtime& runtime() { return app_->runtime(); }
    Level& level() const;
    /// Where option 0's bot first puts its finger down, in pixels.
    engine::Vec2 FirstPress();

    static int LevelCount();  // level templates under the content root's levels/

private:
    static std::filesystem::path FreshDataDir();

    int templateIndex_;
    std::filesystem::path dataDir_;
    std::optional<engine::Application> app_;
};
