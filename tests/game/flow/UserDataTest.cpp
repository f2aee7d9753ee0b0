/*
 * Checks the progress record against the files it leaves in the data folder that the fixture
 * provides. Finishing a level or stepping back changes the record and saves it at once, while
 * creating one or a refused step back leaves the folder untouched.
 */
#include "game/flow/UserData.h"

#include <gtest/gtest.h>

#include "DataFolderFixture.h"

namespace gameflowtest {
namespace {

namespace fs = std::filesystem;

using UserDataTest = DataFolderFixture;

TEST_F(UserDataTest, ANewRecordIsAtZeroAndWritesNothingUntilItChanges) {
    UserData data;
    EXPECT_EQ(data.currentLevelId(), 0);
    EXPECT_EQ(data.currentLevelBonusId(), 0);
    EXPECT_FALSE(SaveLoadSystem::HasKey(UserData::Key, ""));
}

TEST_F(UserDataTest, CompletedLevelsSurviveARestart) {
    UserData data;
    for (int level = 0; level < 3; ++level) data.FinishCurrentLevel(false);
    EXPECT_EQ(data, UserData(3, 0));

    // The load goes through a second Files object, so it does not lean on the one that did the
    // saving.
    engine::Files sameFolder(files.root());  // the next run's view of the same folder
    SaveLoadSystem::SetDataFolder(&sameFolder);
    ASSERT_TRUE(SaveLoadSystem::HasKey("UserData", ""));
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(3, 0));
    EXPECT_TRUE(fs::is_regular_file(files.root() / "UserData.vp"));
}

TEST_F(UserDataTest, BonusLevelsCountApartAndPrevNeverTakesThemBack) {
    UserData data(2, 0);
    data.FinishCurrentLevel(true);
    EXPECT_EQ(data, UserData(2, 1));
    EXPECT_TRUE(data.Prev());
    EXPECT_EQ(data, UserData(1, 1));
    // Prev saves as well: the stored record is (1, 1), not the (2, 1) written by the finish before
    // it.
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(1, 1));
}

TEST_F(UserDataTest, PrevAtTheFirstLevelReturnsFalseAndWritesNothing) {
    UserData data(0, 4);
    EXPECT_FALSE(data.Prev());
    EXPECT_EQ(data, UserData(0, 4));
    EXPECT_EQ(RecordFiles(files.root()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gameflowtest
