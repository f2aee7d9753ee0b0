// Reading bot files: tap and drag are spelled out into pointer steps, and a bad file names the
// field that is wrong.
#include <gtest/gtest.h>

#include "tools/LevelBotScript.h"
#include "platform/content/ContentError.h"

namespace {

using engine::ContentError;
using engine::ContentJson::Parse;
using Kind = BotAction::Kind;

// Both parsers get the same name "bot.json", so an error carries that name whether it comes from
// reading the JSON or from reading the script out of it. The inner, unqualified Parse is the
// ContentJson one brought in by the using line above.
LevelBotScript Read(const std::string& text) { return LevelBotScript::Parse(Parse(text, "bot.json"), "bot.json"); }

TEST(LevelBotScriptTest, SpellsTapsAndDragsOutIntoPointerSteps) {
    // Option 1 stands before option 0 on purpose: the entries are expected in file order, not
    // sorted by number, so options[0] below is the one whose option is 1.
    LevelBotScript script = Read(R"({"options": [
        {"option": 1, "actions": [{"tap": "Play 1/Button"}, {"wait": 5}]},
        {"option": 0, "actions": [{"drag": "Play 0/Key", "to": [1.5, -2], "frames": 40, "hold": 3},
                                  {"drag": [0, 0], "to": "Play 0/Lock"}]}]})");
    ASSERT_EQ(script.options.size(), 2u);
    EXPECT_EQ(script.options[0].option, 1);
    const auto& tap = script.options[0].actions;
    // The tap gives two steps, a press and a release, and the wait adds the third.
    ASSERT_EQ(tap.size(), 3u);
    EXPECT_EQ(tap[0].kind, Kind::Press);
    EXPECT_EQ(tap[0].target.object, "Play 1/Button");
    EXPECT_EQ(tap[1].kind, Kind::Release);
    EXPECT_EQ(tap[2].kind, Kind::Wait);
    EXPECT_EQ(tap[2].frames, 5);

    const auto& drags = script.options[1].actions;
    // Two drags of four steps each, in the order press, move, wait, release. The second drag
    // therefore starts at index 4, which puts its move at 5 and its wait at 6.
    ASSERT_EQ(drags.size(), 8u);
    EXPECT_EQ(drags[0].kind, Kind::Press);
    EXPECT_EQ(drags[1].kind, Kind::Move);
    // A target given as a point leaves the object name empty and fills the world position; a
    // target given as text, like the lock below, fills the name instead.
    EXPECT_TRUE(drags[1].target.object.empty());
    EXPECT_EQ(drags[1].target.world, engine::Vec2(1.5f, -2));
    EXPECT_EQ(drags[1].frames, 40);
    EXPECT_EQ(drags[2].kind, Kind::Wait);
    EXPECT_EQ(drags[2].frames, 3);
    EXPECT_EQ(drags[3].kind, Kind::Release);
    // Defaults: 30 frames along the way, then a short hold so the body settles.
    EXPECT_EQ(drags[5].frames, 30);
    EXPECT_EQ(drags[5].target.object, "Play 0/Lock");
    EXPECT_EQ(drags[6].frames, LevelBotScript::kDragHoldFrames);
}

TEST(LevelBotScriptTest, ABadFileNamesTheFieldThatIsWrong) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text breaks one rule, and the field is the path to the broken value with indices
    // counted from 0. In the last case a good tap comes first, so the fault must be placed at
    // actions[1]. A missing key is reported by the path it would have had, as with
    // options[0].option.
    const Case cases[] = {
        {R"({})", "options"},
        {R"({"options": []})", "options"},
        {R"({"options": [{"actions": []}]})", "options[0].option"},
        {R"({"options": [{"option": -1, "actions": []}]})", "options[0].option"},
        {R"({"options": [{"option": 0}]})", "options[0].actions"},
        {R"({"options": [{"option": 0, "actions": [{"jump": 1}]}]})", "options[0].actions[0]"},
        {R"({"options": [{"option": 0, "actions": [{"tap": ""}]}]})", "options[0].actions[0].tap"},
        {R"({"options": [{"option": 0, "actions": [{"tap": [1]}]}]})", "options[0].actions[0].tap"},
        {R"({"options": [{"option": 0, "actions": [{"drag": "A"}]}]})", "options[0].actions[0].to"},
        {R"({"options": [{"option": 0, "actions": [{"drag": "A", "to": "B", "frames": 0}]}]})", "options[0].actions[0].frames"},
        {R"({"options": [{"option": 0, "actions": [{"tap": "A"}, {"wait": 1.5}]}]})", "options[0].actions[1].wait"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.text);
            // Reached only when Read did not throw. It records the failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "bot.json") << c.text;
            EXPECT_EQ(e.field(), c.field) << c.text;
        }
    }
}

TEST(LevelBotScriptTest, ALevelTemplateIsPlayedByTheBotFileOfItsName) {
    // Only the last part of the template path counts: "levels/level_07" gives level_07, and
    // ".bot.json" is appended to it inside the given folder.
    EXPECT_EQ(LevelBotScript::FileFor("/c/bots", "levels/level_07"), std::filesystem::path("/c/bots/level_07.bot.json"));
}

}  // namespace
