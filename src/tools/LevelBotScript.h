#pragma once
// A level bot's script: per option, the pointer actions that solve it headless. Bot files are
// JSON with comments, one per level, named after the level template ("levels/level_00" is played
// by "bots/level_00.bot.json"):
//
//   {"options": [                                    // played in this order; option 0 completes the level
//     {"option": 1, "actions": [
//       {"drag": "Play 1/Plug", "to": [0, 4], "frames": 40, "hold": 20},  // press, move over N frames, hold, release
//       {"wait": 60}]},                                                   // frames with the pointer untouched
//     {"option": 0, "actions": [
//       {"tap": "Play 0/Controls/Done"},                                  // press and release
//       {"press": [1, 2]}, {"move": "Play 0/Lock", "frames": 30}, {"release": true}]}]}
//
// A target is an object path under the level's root (a user-interface element is pressed at the
// centre of its rectangle on screen, any other object at its world position) or a world point [x, y].
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentJson.h"
#include "platform/core/Math.h"

/// Where an action presses or moves to; resolved when the action begins, so it follows objects.
struct BotTarget {
    std::string object;         // path under the level's root; empty for a world point
    engine::Vec2 world;         // the point when object is empty
};

/// One pointer step of a script; tap and drag are spelled out into these when read.
struct BotAction {
    enum class Kind { Press, Move, Release, Wait };
    Kind kind = Kind::Wait;
    BotTarget target;           // Press and Move
    int frames = 1;             // Move: frames along the straight line; Wait: frames to wait
};

struct OptionScript {
    int option = 0;             // index in the level's playOptions
    std::vector<BotAction> actions;
};

struct LevelBotScript {
    static constexpr int kDragHoldFrames = 10;  // a drag's default hold at its end, so the body settles before release

    std::vector<OptionScript> options;           // in play order

    static LevelBotScript Load(const std::filesystem::path& file, const std::string& label);  // ContentError naming file and field
    static LevelBotScript Parse(const engine::Json& json, const std::string& label);          // the same from parsed JSON
    static std::filesystem::path FileFor(const std::filesystem::path& botsDir, const std::string& templatePath);  // bots/NAME.bot.json
};
