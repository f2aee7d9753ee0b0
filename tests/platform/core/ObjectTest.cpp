/*
 * Checks scene objects through a fresh runtime per test: world poses derived from the parent
 * chain, reparenting, sibling order, searches, handles to destroyed objects, layer limits and the
 * shape version. Objects are created by the runtime and held here by plain references, so they
 * must not be used after being destroyed; the handle test covers that case with Ref.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

using namespace engine;

namespace {

struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};

class ObjectTest : public ::testing::Test {
protected:
    Runtime runtime;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(ObjectTest, WorldTransformComposesParentRotationScaleAndIsCached) {
    auto& parent = runtime.CreateObject("p");
    auto& child = runtime.CreateObject("c", &parent);
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // Scale first, then rotation, then translation: (1, 0) becomes (2, 0), turns to (0, 2) and
    // moves by (1, 2) to (1, 4). Reading it here also lets the child cache its pose before the
    // parent changes again.
    ExpectNear(child.position(), {1, 4, 0});
    EXPECT_FLOAT_EQ(child.rotation(), 90);
    // The change must reach the child's cached pose. 540 degrees points like 180, so (2, 0) turns
    // to (−2, 0) and lands at (−1, 2), while the reported angle keeps the full 540.
    parent.SetLocalRotation(540);  // not wrapped
    EXPECT_FLOAT_EQ(child.rotation(), 540);
    ExpectNear(child.position(), {-1, 2, 0});
    EXPECT_EQ(child.lossyScale(), (Vec2{2, 2}));
}

TEST_F(ObjectTest, SetParentKeepsOrDropsTheWorldPose) {
    auto& a = runtime.CreateObject("a");
    auto& b = runtime.CreateObject("b");
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalRotation(30);
    b.SetLocalPosition({1, 1, 0});
    b.SetParent(&a, true);
    ExpectNear(b.position(), {1, 1, 0});
    EXPECT_NEAR(b.rotation(), 0, 1e-4);
    // Keeping the world angle at 0 under a parent turned by 30 needs a local angle of 0 − 30 =
    // −30.
    EXPECT_NEAR(b.localRotation(), -30, 1e-4);

    auto& c = runtime.CreateObject("c");
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    ExpectNear(c.localPosition(), {1, 0, 0});
    // With the world pose dropped, the local (1, 0) is read in the parent's frame: turned by 30
    // degrees and moved by 5, x = 5.866.
    EXPECT_NEAR(c.position().x, 5 + std::cos(30 * Mathf::Deg2Rad), 1e-4);
    // c is already a child of a, so this would close a loop in the tree, and walks up the parents
    // would never end.
    EXPECT_THROW(a.SetParent(&c), std::logic_error);
}

TEST_F(ObjectTest, MirroredParentFlipsTheChildRotation) {
    auto& p = runtime.CreateObject("p");
    auto& c = runtime.CreateObject("c", &p);
    p.SetLocalScale({-1, 1, 1});
    c.SetLocalRotation(30);
    // Mirroring one axis reverses the sense of turning, so a local 30 shows as −30 in the world.
    // Setting a world angle has to undo the same flip, which makes 10 into a local −10.
    EXPECT_FLOAT_EQ(c.rotation(), -30);
    c.SetRotation(10);
    EXPECT_FLOAT_EQ(c.localRotation(), -10);
}

TEST_F(ObjectTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    auto& p = runtime.CreateObject("p");
    auto& a = runtime.CreateObject("a", &p);
    runtime.CreateObject("b", &p);
    auto& c = runtime.CreateObject("c", &p);
    // Moving c to the front shifts the others back by one without changing their order: a, b, c
    // becomes c, a, b.
    c.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0)->name(), "c");
    EXPECT_EQ(p.GetChild(1)->name(), "a");
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    runtime.CreateObject("deep", &a);
    // FindChild takes a path that starts below the object it is called on, whereas Path includes
    // the root's own name.
    EXPECT_EQ(p.FindChild("a/deep")->Path(), "p/a/deep");
    EXPECT_EQ(p.FindChild("a/none"), nullptr);
}

TEST_F(ObjectTest, SearchesFindDerivedClassesAndRespectActivity) {
    auto& root = runtime.CreateObject("root");
    auto& child = runtime.CreateObject("child", &root);
    auto& hidden = runtime.CreateObject("hidden", &root);
    auto& d = child.AddComponent<Derived>();
    hidden.AddComponent<Base>();
    hidden.SetActive(false);
    root.AddComponent<Other>();

    EXPECT_EQ(child.GetComponent<Base>(), &d);
    EXPECT_EQ(d.GetComponentInParent<Other>(), root.GetComponent<Other>());
    // The component on the inactive object is left out unless the argument true asks for it, which
    // raises the count from 1 to 2. The Derived one is counted as a Base in both.
    EXPECT_EQ(root.GetComponentsInChildren<Base>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Base>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Base>(), &d);
    EXPECT_EQ(FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(runtime.Find("child"), &child);
    EXPECT_EQ(runtime.Find("hidden"), nullptr);
}

TEST_F(ObjectTest, HandlesReadNullOnceTheirTargetIsGoneAndAreNotReused) {
    auto& a = runtime.CreateObject("a");
    Ref<SceneObject> ra(&a);
    Ref<Base> rc(&a.AddComponent<Base>());
    Ref<Behaviour> asBase = rc;
    // Destroyed at once, without running a frame, so both handles must read null immediately,
    // including the one converted to a base type.
    DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(asBase);
    auto& b = runtime.CreateObject("b");  // may reuse the slot, never the generation
    EXPECT_FALSE(ra);
    // Ids are compared as well, since a handle that merely reads null could still be mistaken for
    // the new object when used as a key.
    EXPECT_NE(ra.id(), Ref<SceneObject>(&b).id());
}

TEST_F(ObjectTest, LayersAreChecked) {
    auto& a = runtime.CreateObject("a");
    a.SetLayer(31);
    EXPECT_EQ(a.layer(), 31);
    EXPECT_THROW(a.SetLayer(32), std::out_of_range);
    EXPECT_THROW(a.SetLayer(-1), std::out_of_range);
}

TEST_F(ObjectTest, TheShapeVersionGrowsOnTheObjectAndAboveWithEveryChangeOfShapeOnly) {
    struct Objects {
        SceneObject *top, *middle, *child, *sibling, *other;
        Other* part;
    };
    struct Case {
        const char* name;
        std::function<void(Runtime&, Objects&)> change;
        bool shape;
    };
    // Each case changes the child or its component. The flag says whether the versions of the
    // objects above must move; pose, name and layer are the changes that must leave them alone.
    const Case cases[] = {
        {"a child created", [](Runtime& r, Objects& o) { r.CreateObject("new", o.child); }, true},
        {"switched off", [](Runtime&, Objects& o) { o.child->SetActive(false); }, true},
        {"moved to another parent", [](Runtime&, Objects& o) { o.child->SetParent(o.other); }, true},
        {"reordered", [](Runtime&, Objects& o) { o.child->SetSiblingIndex(1); }, true},
        {"a component added", [](Runtime&, Objects& o) { o.child->AddComponent<Base>(); }, true},
        {"a component disabled", [](Runtime&, Objects& o) { o.part->SetEnabled(false); }, true},
        {"a component destroyed", [](Runtime& r, Objects& o) { r.Destroy(*o.part); }, true},
        {"destroyed", [](Runtime& r, Objects& o) { r.Destroy(*o.child); }, true},
        {"moved, turned and scaled", [](Runtime&, Objects& o) {
             o.child->SetLocalPosition({1, 2, 0});
             o.child->SetLocalRotation(30);
             o.child->SetLocalScale({2, 2, 1});
         }, false},
        {"renamed and put on another layer", [](Runtime&, Objects& o) {
             o.child->SetName("renamed");
             o.child->SetLayer(3);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Objects o{};
        o.top = &runtime.CreateObject("top");
        o.middle = &runtime.CreateObject("middle", o.top);
        o.child = &runtime.CreateObject("child", o.middle);
        o.sibling = &runtime.CreateObject("sibling", o.middle);
        o.other = &runtime.CreateObject("other");
        o.part = &o.child->AddComponent<Other>();
        // Taken only after the tree is built, because creating children and adding components
        // raise the versions too.
        const uint64_t top = o.top->shapeVersion(), middle = o.middle->shapeVersion(), sibling = o.sibling->shapeVersion();
        // No frame runs between the change and the checks, so even the cases using Destroy must
        // raise the version during the call itself.
        c.change(runtime, o);
        EXPECT_EQ(o.top->shapeVersion() != top, c.shape);
        EXPECT_EQ(o.middle->shapeVersion() != middle, c.shape);
        // The sibling is not above the changed object, so its version stays put even when the two
        // swap places.
        EXPECT_EQ(o.sibling->shapeVersion(), sibling);
        DestroyImmediate(*o.top);
        // A separate root that goes with neither top nor its children. Both are removed so that
        // the next case starts from a new tree.
        DestroyImmediate(*o.other);
    }
}

}  // namespace
