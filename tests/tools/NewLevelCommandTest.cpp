// `pullpour-tool new-level`: the level it writes into a copy of the content loads, checks and
// bakes cleanly and joins the level list; it refuses to overwrite or to leave a gap.
#include "tools/NewLevelCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "platform/content/ContentChecker.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystemCheck.h"
#include "tools/LevelBaker.h"
#include "tools/LevelChoice.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class NewLevelCommandTest : public testing::Test {
protected:
    // The command writes into its root, so it gets a copy and the real content stays untouched.
    // Both dir and root are already built when this body runs.
    NewLevelCommandTest() { fs::copy(PP_CONTENT_DIR, root, fs::copy_options::recursive); }

    // Empties both streams first, so that out and err hold the words of the latest run only.
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return NewLevelCommand::Run(args, root, out, err);
    }
    // Counts up from 0 until a level is refused; the last count is the first free index. It is
    // padded to two digits, as in the file names: 7 gives "07" and 12 gives "12". The runtime is
    // local, so each call reads the content as it is on disk at that moment.
    std::string NextNumber() {
        Runtime runtime;
        ContentSystem& content = ContentSystem::Install(runtime, root);
        int count = 0;
        for (;; ++count) try {
                LevelChoice::Resolve(content, std::to_string(count), std::nullopt);
            } catch (const LevelChoiceError&) {
                break;
            }
        return (count < 10 ? "0" : "") + std::to_string(count);
    }

    testsupport::TempDir dir;
    fs::path root = dir.path() / "content";
    std::ostringstream out, err;
};

TEST_F(NewLevelCommandTest, TheNewLevelLoadsChecksBakesAndJoinsTheLevelList) {
    const std::string nn = NextNumber();
    // The quotes in the description check the escaping: unescaped, they would end the JSON string
    // early. The search below expects them with backslashes.
    ASSERT_EQ(Run({nn, "Roll the \"ball\" into the basket"}), 0) << err.str();
    const fs::path level = root / ("levels/level_" + nn + ".json");
    EXPECT_TRUE(fs::exists(root / ("bots/level_" + nn + ".bot.json")));
    EXPECT_NE(ReadFile(level).find(R"("desciption": "Roll the \"ball\" into the basket")"), std::string::npos);

    // Installed after the command has run, so the new level and the changed level list are read
    // from disk.
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime, root);
    ContentChecker checker(content);
    checker.AddSceneRule([](const std::string& scene, SceneObject& tree) { return EventSystemCheck::Problem(scene, {&tree}); });
    // Each problem becomes a failure of its own, so one run shows them all.
    for (const ContentError& e : checker.Check({root})) ADD_FAILURE() << e.what();
    // Asking for option 1 also proves that the new level has a second option, as Resolve throws
    // for one that is missing.
    const LevelChoice choice = LevelChoice::Resolve(content, "level_" + nn + ".json", 1);
    EXPECT_EQ(choice.templateIndex, std::stoi(nn));
    EXPECT_EQ(choice.options, 2);

    std::ostringstream bakeOut, bakeErr;
    EXPECT_EQ(LevelBaker::RunCommand({level.string()}, root, bakeOut, bakeErr), 0) << bakeOut.str();
}

TEST_F(NewLevelCommandTest, ItNeitherOverwritesNorLeavesAGapNorTakesABadNumber) {
    const std::string nn = NextNumber();
    ASSERT_EQ(Run({nn, "First"}), 0) << err.str();
    // Taken after the first, successful run, which has already added its level to the list. The
    // two refused runs that follow must leave the scene exactly like this.
    const std::string scene = ReadFile(root / LevelChoice::kPlayScene);
    EXPECT_EQ(Run({nn, "Again"}), 1);
    EXPECT_NE(err.str().find("exists"), std::string::npos) << err.str();
    // Relies on the content having fewer than 99 levels, so that 99 would leave a gap.
    EXPECT_EQ(Run({"99", "Far on"}), 1);
    EXPECT_NE(err.str().find("so the next level is"), std::string::npos) << err.str();
    EXPECT_EQ(ReadFile(root / LevelChoice::kPlayScene), scene);
    // Exit code 2 stands for arguments that cannot be used, here a number with a trailing letter
    // and a missing description. The refusals above, with well-formed arguments, give 1.
    EXPECT_EQ(Run({"3x", "Bad"}), 2);
    EXPECT_EQ(Run({nn}), 2);
}

}  // namespace
