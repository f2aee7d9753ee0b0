// Progress made in one process is found again by the next one: the parent plays three levels
// through, then runs this same program again as a child that only starts the game manager over
// the same data folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "FlowRig.h"

extern char** environ;

namespace flowtest {
namespace {

constexpr const char* kDataDirVariable = "PP_RESTART_DATA_DIR";

/// Runs this test program again with one test selected and the data folder in the environment;
/// returns its exit status and what it printed.
std::pair<int, std::string> RunChild(const std::filesystem::path& dataDir, const std::filesystem::path& output) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=RestartProbe.ReportsTheStoredProgress";
    std::vector<char*> argv{program.data(), filter.data(), nullptr};
    std::string variable = std::string(kDataDirVariable) + "=" + dataDir.string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(variable.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {-1, "spawn failed: " + std::string(std::strerror(spawned))};
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class RestartTest : public FlowRig {};

TEST_F(RestartTest, ThreeCompletedLevelsAreFoundAgainByTheNextProcess) {
    std::vector<Level*> levels = Templates(4);
    StartUp();
    GamePlay& play = PlayScene(levels);
    for (int level = 0; level < 3; ++level) {
        play.PlayCurrentLevel(false);
        ASSERT_EQ(play.playingData.levelId, level);
        play.playingData.level->playOptions[0]->Click();
        RunFade();
        play.playingData.level->FinishCurrentPlay();
        RunFade();
    }
    ASSERT_EQ(progress(), UserData(3, 0));

    auto [status, printed] = RunChild(files.root(), dir.path() / "child.txt");
    EXPECT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("stored progress: level 3, bonus 0"), std::string::npos) << printed;
}

// Only meaningful as the child of the test above, which names the data folder.
TEST(RestartProbe, ReportsTheStoredProgress) {
    const char* dataDir = std::getenv(kDataDirVariable);
    if (!dataDir) GTEST_SKIP() << "run as the child process of RestartTest";
    Files files{dataDir};
    PlayerSettings settings{files.Resolve("settings.db")};
    SaveLoadSystem::SetDataFolder(&files);
    {
        Runtime runtime;
        GameManager& manager = runtime.CreateObject("GameManager").AddComponent<GameManager>();
        std::cout << "stored progress: level " << manager.userData.currentLevelId() << ", bonus "
                  << manager.userData.currentLevelBonusId() << std::endl;
        EXPECT_EQ(manager.userData, UserData(3, 0));
    }
    SaveLoadSystem::SetDataFolder(nullptr);
}

}  // namespace
}  // namespace flowtest
