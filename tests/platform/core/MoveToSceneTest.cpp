/*
 * Checks which component callbacks a move between scenes causes. Noter components write their
 * calls, with the object's name, into one list shared by the whole file; the fixture empties it
 * before each test and offers a staging scene that is not live.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Noter : Behaviour {
    void Awake() override { calls.push_back(name() + ".Awake"); }
    void OnEnable() override { calls.push_back(name() + ".OnEnable"); }
    void OnDisable() override { calls.push_back(name() + ".OnDisable"); }
};

class MoveToSceneTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Runtime runtime;
    // Must stay below runtime: members are initialised in declaration order, and this one calls
    // into it.
    Scene& staging = runtime.CreateScene("staging", -1, false);
};

TEST_F(MoveToSceneTest, ARootBuiltOutsideTheLiveScenesWakesDepthFirstWhenItMovesIn) {
    auto& root = runtime.CreateObjectIn(staging, "root");
    auto& child = runtime.CreateObject("child", &root);
    auto& off = runtime.CreateObject("off", &root);
    off.SetActive(false);
    // The child gets its component before the root does, so the expected order can only come from
    // the tree, not from the order of adding.
    child.AddComponent<Noter>();
    root.AddComponent<Noter>();
    off.AddComponent<Noter>();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    runtime.MoveToScene(root, runtime.activeScene());
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(child.scene(), &runtime.activeScene());
    EXPECT_TRUE(staging.roots().empty());
    ASSERT_EQ(runtime.activeScene().roots().size(), 1u);
}

TEST_F(MoveToSceneTest, MovingOutOfTheLiveScenesDisablesAndMovingBetweenLiveScenesDoesNothingElse) {
    auto& root = runtime.CreateObject("root");
    root.AddComponent<Noter>();
    Scene& other = runtime.CreateScene("other", 2, true);
    // Adding the component in a live scene has already noted its calls; only those of the moves
    // should remain.
    calls.clear();
    runtime.MoveToScene(root, other);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(root.scene(), &other);
    runtime.MoveToScene(root, staging);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.OnDisable"}));
    EXPECT_FALSE(root.activeInHierarchy());
}

}  // namespace
