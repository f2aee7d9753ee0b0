#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "foundation/Extension.h"
#include "foundation/Gen.h"
#include "foundation/Pair.h"
#include "foundation/Singleton.h"
#include "platform/core/Runtime.h"

using namespace engine;

namespace {

struct Manager : Singleton<Manager> {};
struct Item : Behaviour {};

TEST(SingletonTest, FindsTheActiveInstanceAndLooksAgainAfterItIsDestroyed) {
    Runtime runtime;
    EXPECT_EQ(Manager::instance(), nullptr);  // before its scene exists
    auto& first = runtime.CreateObject("m1").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &first);
    Destroy(first.sceneObject());
    runtime.Step();
    EXPECT_EQ(Manager::instance(), nullptr);
    auto& second = runtime.CreateObject("m2").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &second);
}

TEST(GenTest, CallsSubscribersInOrderAndChangesDuringARaiseWaitForTheNext) {
    Gen gen;
    std::string calls;
    Gen::Token b = 0;
    gen.Subscribe([&] { calls += "a"; gen.Unsubscribe(b); });
    b = gen.Subscribe([&] { calls += "b"; });
    gen.Invoke();
    gen.Invoke();
    EXPECT_EQ(calls, "aba");
    EXPECT_EQ(gen.SubscriberCount(), 1u);
}

TEST(PairTest, EqualMembersMakeEqualPairsThatHashAlike) {
    Runtime runtime;
    Ref<SceneObject> a(&runtime.CreateObject("a")), b(&runtime.CreateObject("b"));
    Pair<Ref<SceneObject>, Ref<SceneObject>> p1(a, b), p2(a, b), p3(b, a);
    EXPECT_TRUE(p1 == p2);
    EXPECT_EQ(p1.GetHashCode(), p2.GetHashCode());
    EXPECT_FALSE(p1 == p3);
    EXPECT_FALSE(p1.Equals(nullptr));
    std::unordered_set<Pair<int, int>> set{{1, 2}, {1, 2}, {2, 1}};
    EXPECT_EQ(set.size(), 2u);
    Pair<Ref<SceneObject>, int> gone1(a, 1), gone2(b, 1);
    DestroyImmediate(*a);
    DestroyImmediate(*b);
    EXPECT_TRUE(gone1 == gone2);  // both members absent now
}

TEST(ExtensionTest, ContainsLayerUsesTheLowFiveBits) {
    LayerMask mask{1u << 8};
    struct Case {
        int layer;
        bool expected;
    };
    for (Case c : {Case{8, true}, Case{9, false}, Case{40, true}, Case{0, false}}) EXPECT_EQ(Extension::Contains(mask, c.layer), c.expected) << c.layer;
}

TEST(ExtensionTest, ContainsItemSkipsNoneAndNeverMatchesNone) {
    Runtime runtime;
    Ref<SceneObject> a(&runtime.CreateObject("a")), b(&runtime.CreateObject("b"));
    std::vector<Ref<SceneObject>> list{nullptr, a, b};
    EXPECT_TRUE(Extension::Contains(list, b));
    EXPECT_FALSE(Extension::Contains(list, Ref<SceneObject>()));
    EXPECT_FALSE(Extension::Contains(std::vector<Ref<SceneObject>>{}, a));
}

TEST(ExtensionTest, GetComponentTFindsTheNearestOwnerAbove) {
    Runtime runtime;
    auto& item = runtime.CreateObject("item");
    auto& child = runtime.CreateObject("child", &item);
    auto& grandchild = runtime.CreateObject("grandchild", &child);
    auto& owner = item.AddComponent<Item>();
    auto& probe = grandchild.AddComponent<Manager>();
    EXPECT_EQ(Extension::GetComponentT<Item>(&probe), &owner);
    EXPECT_EQ(Extension::GetComponentT<Item>(&runtime.CreateObject("loose").AddComponent<Manager>()), nullptr);
    EXPECT_EQ(Extension::GetComponentT<Item>(nullptr), nullptr);
}

TEST(ExtensionTest, ConvertToSttPadsDigitsAndKeepsTheSignOutside) {
    struct Case {
        int number, length;
        const char* text;
    };
    for (Case c : {Case{7, 3, "007"}, Case{42, 3, "042"}, Case{123, 3, "123"}, Case{1234, 3, "1234"},
                   Case{-7, 3, "-007"}, Case{0, 3, "000"}, Case{5, 0, "5"}, Case{-2147483647 - 1, 3, "-2147483648"}})
        EXPECT_EQ(Extension::ConvertToStt(c.number, c.length), c.text) << c.number;
}

TEST(ExtensionTest, PlusAngleTurnsCounterClockwise) {
    Vec2 up = Extension::PlusAngle({1, 0}, 90);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
    Vec2 right = Extension::PlusAngle({0, 1}, -90);
    EXPECT_NEAR(right.x, 1, 1e-6);
    EXPECT_NEAR(right.y, 0, 1e-6);
}

TEST(ExtensionTest, SetLayerToEntireObjectReachesEveryDescendant) {
    Runtime runtime;
    auto& root = runtime.CreateObject("root");
    auto& child = runtime.CreateObject("child", &root);
    auto& deep = runtime.CreateObject("deep", &child);
    Extension::SetLayerToEntireObject(root, 12);
    EXPECT_EQ(root.layer(), 12);
    EXPECT_EQ(deep.layer(), 12);
}

TEST(ExtensionTest, ShuffleKeepsTheElements) {
    std::vector<int> empty, one{4}, many{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(Extension::Shuffle(empty).empty());
    EXPECT_EQ(Extension::Shuffle(one), std::vector<int>{4});
    auto& same = Extension::Shuffle(many);
    EXPECT_EQ(&same, &many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
