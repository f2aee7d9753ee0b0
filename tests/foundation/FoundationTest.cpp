/*
 * Tests the foundation helpers against a real engine runtime: singletons, pools, events, pairs and
 * the Extension functions. Most tests build a small object tree in their own Runtime, and those
 * that load scenes or templates also register the test types and install the content system first.
 * Some changes show only after a Step, so the place of each Step among the checks is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "foundation/Extension.h"
#include "foundation/Gen.h"
#include "foundation/Pair.h"
#include "foundation/Pool.h"
#include "foundation/Singleton.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

using namespace engine;

// Registered, so content files and copies can hold them.
struct SceneManagerProbe : Singleton<SceneManagerProbe> {};
struct PooledDrop : Behaviour {};
struct DropPool : Pool<PooledDrop> {};
void RegisterFoundationTestTypes() {
    // A function-local static runs its initialiser once, so each test that needs the types can
    // call this and they are still registered a single time per process.
    static const bool registered = [] {
        RegisterType<SceneManagerProbe, engine::Behaviour>("FoundationTest.SceneManagerProbe");
        RegisterType<PooledDrop, engine::Behaviour>("FoundationTest.PooledDrop");
        RegisterType<DropPool, engine::Behaviour>("FoundationTest.DropPool");
        return true;
    }();
    (void)registered;
}

namespace {

const std::filesystem::path kData = PP_FOUNDATION_TEST_DATA;

// Added only from code in these tests, so they do without the registration that content files and
// copies need.
struct Manager : Singleton<Manager> {};
struct Item : Behaviour {};

TEST(SingletonTest, FindsTheActiveInstanceAndLooksAgainAfterItIsDestroyed) {
    Runtime runtime;
    EXPECT_EQ(Manager::instance(), nullptr);  // before its scene exists
    auto& first = runtime.CreateObject("m1").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &first);
    // After the destroyed instance is gone the lookup must give null, then find the second one: an
    // answer remembered from the first would fail both checks.
    Destroy(first.sceneObject());
    runtime.Step();
    EXPECT_EQ(Manager::instance(), nullptr);
    auto& second = runtime.CreateObject("m2").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &second);
}

TEST(SingletonTest, IsNoneBeforeItsSceneLoadsAndTheNewInstanceAfterEachLoad) {
    RegisterFoundationTestTypes();
    Runtime runtime;
    ContentSystem::Install(runtime, kData);
    EXPECT_EQ(SceneManagerProbe::instance(), nullptr);
    Extension::LoadScene(1);
    EXPECT_EQ(SceneManagerProbe::instance(), nullptr);  // the switch comes at the end of the frame
    runtime.Step();
    // A Ref rather than a raw pointer, because it turns false when its object goes away, which is
    // checked after the second load.
    Ref<SceneManagerProbe> first = SceneManagerProbe::instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject().name(), "Probe");
    Extension::LoadScene(1);
    runtime.Step();
    EXPECT_FALSE(first);  // the old scene's instance is gone
    Ref<SceneManagerProbe> second = SceneManagerProbe::instance();
    ASSERT_TRUE(second);
    // Compared with a fresh search of the scene, so an instance left over from the first load
    // cannot pass.
    EXPECT_EQ(second.get(), FindObjectOfType<SceneManagerProbe>());
}

TEST(PoolTest, ReusesAHiddenEntityAndMakesANewOneWhenAllAreShown) {
    RegisterFoundationTestTypes();
    Runtime runtime;
    ContentSystem::Install(runtime, kData);
    // The template's root itself, not a copy. It serves as the pool's prefab and later as the
    // object that IsPrefab must recognise.
    SceneObject& original = *ContentSystem::Current().templates().Load("drop").root();
    PooledDrop& prefab = *original.GetComponent<PooledDrop>();
    SceneObject& poolObject = runtime.CreateObject("Drops");
    DropPool& pool = poolObject.AddComponent<DropPool>();
    pool.prefab = &prefab;

    std::vector<PooledDrop*> made;
    for (int i = 0; i < 3; ++i) made.push_back(pool.GetEntity());  // each new copy is shown, so taken
    // The three earlier copies are still shown, so a fourth has to be made, as a child of the
    // pool's object.
    PooledDrop* fourth = pool.GetEntity();
    EXPECT_EQ(pool.pool.size(), 4u);
    EXPECT_EQ(fourth->sceneObject().parent(), &poolObject);
    EXPECT_NE(fourth, made[0]);

    // Hiding a copy is what gives it back: the next request returns this same one and the pool
    // stays at 4.
    made[1]->sceneObject().SetActive(false);
    EXPECT_EQ(pool.GetEntity(), made[1]);
    EXPECT_EQ(pool.pool.size(), 4u);
    EXPECT_FALSE(made[1]->sceneObject().activeSelf());  // the pool shows nothing itself
    EXPECT_TRUE(Extension::IsPrefab(original));
    EXPECT_FALSE(Extension::IsPrefab(fourth->sceneObject()));
}

TEST(ExtensionTest, IsPointerOverUIObjectHitTestsThePrimaryPointer) {
    Runtime runtime;
    InputModule& input = runtime.AddModule<InputModule>();
    runtime.AddModule<UiModule>();
    runtime.AddModule<RenderModule>(Display::CreateOffscreen(1080, 1920));
    SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    SceneObject& button = runtime.CreateObject("Button", &canvas);
    // Centred on the 1080x1920 display, the button covers x 440 to 640 and y 860 to 1060, so (540,
    // 960) hits it and (100, 100) misses.
    button.AddComponent<RectTransform>().sizeDelta = {200, 200};
    button.AddComponent<Image>();
    auto pointAt = [&](Vec2 pixel) {
        // The event is only queued here; the step lets the modules take it in.
        input.Push({InputEvent::Kind::Move, 0, pixel});
        runtime.Step();
    };
    pointAt({540, 960});
    EXPECT_FALSE(Extension::IsPointerOverUIObject());  // no event system, no hit test
    // The pointer has not moved since the last check, so the event system alone changes the
    // answer.
    runtime.CreateObject("EventSystem").AddComponent<EventSystem>();
    EXPECT_TRUE(Extension::IsPointerOverUIObject());
    pointAt({100, 100});
    EXPECT_FALSE(Extension::IsPointerOverUIObject());
}

TEST(GenTest, CallsSubscribersInOrderAndChangesDuringARaiseWaitForTheNext) {
    Gen gen;
    std::string calls;
    // Declared before the first subscriber, which captures it by reference and so sees the token
    // assigned afterwards.
    Gen::Token b = 0;
    gen.Subscribe([&] { calls += "a"; gen.Unsubscribe(b); });
    b = gen.Subscribe([&] { calls += "b"; });
    // The first raise gives "ab", since b still runs although a has just unsubscribed it; the
    // second adds only "a". That second raise also unsubscribes b again, which must change
    // nothing.
    gen.Invoke();
    gen.Invoke();
    EXPECT_EQ(calls, "aba");
    EXPECT_EQ(gen.SubscriberCount(), 1u);
}

TEST(PairTest, EqualMembersMakeEqualPairsThatHashAlike) {
    Runtime runtime;
    Ref<SceneObject> a(&runtime.CreateObject("a")), b(&runtime.CreateObject("b"));
    // p3 holds the same members swapped, so the order within a pair counts.
    Pair<Ref<SceneObject>, Ref<SceneObject>> p1(a, b), p2(a, b), p3(b, a);
    EXPECT_TRUE(p1 == p2);
    EXPECT_EQ(p1.GetHashCode(), p2.GetHashCode());
    EXPECT_FALSE(p1 == p3);
    EXPECT_FALSE(p1.Equals(nullptr));
    // The repeated {1, 2} collapses while {2, 1} stays apart, leaving 2 entries.
    std::unordered_set<Pair<int, int>> set{{1, 2}, {1, 2}, {2, 1}};
    EXPECT_EQ(set.size(), 2u);
    // These start with different objects and the same number. Once both objects are destroyed each
    // Ref is empty, and the pairs become equal.
    Pair<Ref<SceneObject>, int> gone1(a, 1), gone2(b, 1);
    DestroyImmediate(*a);
    DestroyImmediate(*b);
    EXPECT_TRUE(gone1 == gone2);  // both members absent now
}

TEST(PairTest, EmptyHandlesHashAlikeAsTheyAreEqual) {
    Runtime runtime;
    Ref<SceneObject> a(&runtime.CreateObject("a"));
    // One handle empties when its object is destroyed, the other was empty from the start; the two
    // must not be told apart.
    Pair<Ref<SceneObject>, Ref<SceneObject>> gone(a, nullptr), never(nullptr, nullptr);
    DestroyImmediate(*a);
    ASSERT_TRUE(gone == never);
    EXPECT_EQ(gone.GetHashCode(), never.GetHashCode());
    // An unordered_set merges equal keys only if their hashes agree too, so a hash taken from the
    // old object would leave 2 entries.
    std::unordered_set<Pair<Ref<SceneObject>, Ref<SceneObject>>> set{gone, never};
    EXPECT_EQ(set.size(), 1u);
}

TEST(ExtensionTest, ContainsLayerUsesTheLowFiveBits) {
    LayerMask mask{1u << 8};
    struct Case {
        int layer;
        bool expected;
    };
    // Only bit 8 is set. Layer 40 matches because 40 & 31 = 8, while 9 and 0 pick bits that are
    // clear.
    for (Case c : {Case{8, true}, Case{9, false}, Case{40, true}, Case{0, false}}) EXPECT_EQ(Extension::Contains(mask, c.layer), c.expected) << c.layer;
}

TEST(ExtensionTest, ContainsItemSkipsNoneAndNeverMatchesNone) {
    Runtime runtime;
    Ref<SceneObject> a(&runtime.CreateObject("a")), b(&runtime.CreateObject("b"));
    // The empty entry comes first, so finding b means getting past it, and looking for an empty
    // handle must fail although the list holds one.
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
    // Two levels below the owner, so the search has to climb past child, which has no Item.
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
    // The length is a minimum for the digits alone: -7 becomes "-007", and 1234 is not cut to
    // three. The last case is the smallest int, written as a subtraction because 2147483648 does
    // not fit an int; its positive counterpart does not either, so the digits cannot come from
    // negating it as an int.
    for (Case c : {Case{7, 3, "007"}, Case{42, 3, "042"}, Case{123, 3, "123"}, Case{1234, 3, "1234"},
                   Case{-7, 3, "-007"}, Case{0, 3, "000"}, Case{5, 0, "5"}, Case{-2147483647 - 1, 3, "-2147483648"}})
        EXPECT_EQ(Extension::ConvertToStt(c.number, c.length), c.text) << c.number;
}

TEST(ExtensionTest, PlusAngleTurnsCounterClockwise) {
    Vec2 up = Extension::PlusAngle({1, 0}, 90);
    // A tolerance is needed because 90 degrees has no exact value in radians, so the cosine comes
    // out close to zero rather than zero.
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
    // Two levels down, so setting only the direct children would fail here.
    EXPECT_EQ(deep.layer(), 12);
}

TEST(ExtensionTest, ShuffleKeepsTheElements) {
    std::vector<int> empty, one{4}, many{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(Extension::Shuffle(empty).empty());
    EXPECT_EQ(Extension::Shuffle(one), std::vector<int>{4});
    // The result is a reference to the caller's own vector, shuffled in place, not a copy.
    auto& same = Extension::Shuffle(many);
    EXPECT_EQ(&same, &many);
    // Sorting removes the random order, so the check is only that no element was lost, added or
    // changed.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
