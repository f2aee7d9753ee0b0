// Which level `pullpour --level` opens: by index in the play scene's level list or by file
// name, and what it says about a level or an option that is not there.
#include "tools/LevelChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

namespace {

using namespace engine;

class LevelChoiceTest : public testing::Test {
protected:
    // The runtime must stay declared before content, whose initializer installs the system into
    // it. Members are built in this order and destroyed in reverse.
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime);
};

TEST_F(LevelChoiceTest, ALevelIsNamedByItsIndexOrItsFileName) {
    struct Case {
        std::string asked;
        int index;
    };
    // Digits are taken as an index. Otherwise the file name decides, whatever folders stand before
    // it: content/levels/level_00.json gives index 0.
    for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{"level_02.json", 2}, Case{"levels/level_01.json", 1},
                          Case{"content/levels/level_00.json", 0}}) {
        const LevelChoice choice = LevelChoice::Resolve(content, c.asked, std::nullopt);
        EXPECT_EQ(choice.templateIndex, c.index) << c.asked;
        // The resolved path has neither the ".json" nor the leading "content/" that was asked
        // with. The fixed "level_0" prefix works only while the indices in the table stay below
        // 10.
        EXPECT_EQ(choice.templatePath, "levels/level_0" + std::to_string(c.index)) << c.asked;
        EXPECT_GE(choice.options, 2) << c.asked;
    }
    // An option that the level has is accepted along with it; with at least two options, 1 is
    // always in range.
    EXPECT_EQ(LevelChoice::Resolve(content, "1", 1).templateIndex, 1);
}

TEST_F(LevelChoiceTest, ALevelOrOptionThatIsNotThereIsRefusedByName) {
    struct Case {
        std::string asked;
        std::optional<int> option;
        std::string says;
    };
    // The expected texts stop at "0.." so that adding a level does not break them. "-1" is refused
    // as an index, while "first" is no number and is looked for as a file. In the last case the
    // level exists and option 2 is one past its end.
    for (const Case& c : {Case{"99", std::nullopt, "--level 99: the play scene's level list has templates 0.."},
                          Case{"-1", std::nullopt, "--level -1: the play scene's level list has templates 0.."},
                          Case{"level_77.json", std::nullopt, "is the file level_77.json"},
                          Case{"first", std::nullopt, "is the file first"},
                          Case{"1", 2, "--option 2: levels/level_01 has options 0..1"}}) {
        try {
            LevelChoice::Resolve(content, c.asked, c.option);
            ADD_FAILURE() << c.asked << " was accepted";
        } catch (const LevelChoiceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
