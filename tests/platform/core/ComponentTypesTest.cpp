// Lookups by class: GetComponent, GetComponents, ForEachComponent and FindObjectsOfType find the
// asked class and every class below it, interfaces included, the first time and from the table.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

using namespace engine;

namespace {

// Not a Behaviour: a component has it as a second base, so a lookup must return the address of
// that part, not the component's own.
struct Valued {
    virtual ~Valued() = default;
    virtual int Value() const = 0;
};
struct Base : Behaviour {};
struct Derived : Base, Valued {
    int Value() const override { return 7; }
};
struct Other : Behaviour, Valued {
    int Value() const override { return 3; }
};

// Collects in the order in which ForEachComponent visits, so a test can check order as well as
// content.
std::vector<int> Values(const SceneObject& object) {
    std::vector<int> values;
    object.ForEachComponent<Valued>([&values](Valued& v) { values.push_back(v.Value()); });
    return values;
}

TEST(ComponentTypesTest, EachLookupFindsTheAskedClassAndTheClassesBelowItAlikeEveryTime) {
    Runtime runtime;
    SceneObject& object = runtime.CreateObject("o");
    object.AddComponent<Derived>();
    object.AddComponent<Other>();
    object.AddComponent<Base>();
    for (int round = 0; round < 2; ++round) {  // the first round learns the pairs, the second reads them
        SCOPED_TRACE(round);
        // Derived and Base match; Other shares only Behaviour with them.
        EXPECT_EQ(object.GetComponents<Base>().size(), 2u);
        EXPECT_EQ(object.GetComponents<Derived>().size(), 1u);
        EXPECT_EQ(object.GetComponents<Behaviour>().size(), 3u);
        EXPECT_EQ(Values(object), (std::vector<int>{7, 3}));  // the interface part, found where it lies in each
        // Two components have this interface; the first one added, Derived, is returned.
        EXPECT_EQ(object.GetComponent<Valued>()->Value(), 7);
        EXPECT_EQ(object.GetComponent<Other>(), object.components()[1].get());
        EXPECT_EQ(runtime.FindObjectsOfType<Base>().size(), 2u);
        EXPECT_EQ(runtime.FindObjectOfType<Valued>()->Value(), 7);
    }
}

TEST(ComponentTypesTest, ObjectsSwitchedOffAndComponentsDestroyedAreNotFound) {
    Runtime runtime;
    SceneObject& on = runtime.CreateObject("on");
    SceneObject& off = runtime.CreateObject("off");
    on.AddComponent<Derived>();
    Base& doomed = on.AddComponent<Base>();
    off.AddComponent<Derived>();
    off.SetActive(false);
    // No frame runs after this call, so the lookups below must pass over the component while its
    // removal is still pending.
    runtime.Destroy(doomed);
    EXPECT_EQ(on.GetComponents<Base>().size(), 1u);
    // The search through the runtime leaves out the object switched off, though its component
    // exists.
    EXPECT_EQ(runtime.FindObjectsOfType<Derived>().size(), 1u);
    EXPECT_EQ(off.GetComponents<Derived>().size(), 1u) << "an object's own components, switched off or not";
}

TEST(ComponentTypesTest, TheLastBuildFrameIsTheLastCreationStartOrDestruction) {
    Runtime runtime;
    runtime.RunFrames(3);
    SceneObject& object = runtime.CreateObject("o");
    Base& base = object.AddComponent<Base>();
    // Building between frames counts for the last frame run, here 3, not for the one to come.
    EXPECT_EQ(runtime.lastBuildFrame(), 3);
    // These are frames 4 to 8: Start runs in 4, and the later ones must leave the number alone.
    runtime.RunFrames(5);
    EXPECT_EQ(runtime.lastBuildFrame(), 4) << "its Start, the frame after, ends the build";
    object.SetLocalPosition({1, 2, 0});
    object.SetActive(false);
    object.SetActive(true);
    base.SetEnabled(false);
    // Frame 9, run so that an effect of the switches delayed to a frame would show.
    runtime.Step();
    EXPECT_EQ(runtime.lastBuildFrame(), 4) << "moving and switching on and off builds nothing";
    runtime.Destroy(object);
    // The destruction counts at once, without waiting for another frame.
    EXPECT_EQ(runtime.lastBuildFrame(), 9);
}

}  // namespace
