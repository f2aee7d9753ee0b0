#pragma once
// Plays a level bot's pointer actions as screen input, one pointer step per frame, the way a
// finger would: targets are looked up when their action begins and turned into pixels through
// the main camera (world objects) or their laid-out rectangle (user-interface elements).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tools/LevelBotScript.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInput.h"

class LevelBot final : public engine::InputSource {
public:
    void Play(const std::vector<BotAction>& actions, engine::Ref<engine::SceneObject> root);  // replaces what is left
    void Tap(engine::SceneObject& object);           // press and release at that object, after what is queued
    bool finished() const;                           // every action has been sent
    const std::string& problem() const { return problem_; }  // why an action could not be played; empty when none

    void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;

    static std::optional<engine::Vec2> ScreenPoint(const engine::SceneObject& object);  // pixels; none without a camera or layout
    static bool Pressable(const engine::SceneObject& object);  // a press at its centre would land on it now

private:
    struct Step {
        BotAction action;
        engine::Ref<engine::SceneObject> object;     // pressed instead of the action's target when set
    };
    std::optional<engine::Vec2> Resolve(const Step& step);  // pixels; none (and problem_ set) when it cannot be found
    void Begin(const Step& step);                    // spells the action out into the scripted pointer

    std::deque<Step> queue_;
    engine::Ref<engine::SceneObject> root_;
    engine::ScriptedInput pointer_;
    std::string problem_;
};
