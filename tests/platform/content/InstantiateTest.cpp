/*
 * Checks what a copy made by Instantiate shares with its source and what it gets of its own, first
 * on a live tree and then on templates read from content files. The first fixture builds a small
 * tree whose references point both inside and outside it, so the tests can tell a remapped
 * reference from one left alone. Lifecycle calls are observed through the shared journal, which
 * has to be emptied before the step under test. The template tests add caching, sleeping
 * templates, pooling and overrides laid over an instance.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeRegistration.h"

namespace contenttest {
namespace {

/// Notes, in Awake, where its reference points: the whole copy must be built by then.
class Witness : public Behaviour {
public:
    Ref<SceneObject> other;
    std::string seenInAwake;
    void Awake() override { seenInAwake = other ? other->Path() : "null"; }
    static void Reflect(TypeBuilder<Witness>& t) { t.Field("other", &Witness::other); }
};

class InstantiateTest : public ContentTest {
protected:
    // Root (gadget -> Child, door -> an outside door; onUse -> child probe, outside door)
    //  +- Child (probe, inactive bulb below)
    void SetUp() override {
        // SetUp runs for each test, while the function static makes the registration happen once
        // per process. The comma expression only turns the call into a bool.
        static const bool registered = (RegisterType<Witness, Behaviour>("Test.Witness"), true);
        (void)registered;
        outside = &runtime.CreateObject("Outside").AddComponent<Door>();
        root = &runtime.CreateObject("Root");
        child = &runtime.CreateObject("Child", root);
        bulb = &runtime.CreateObject("Bulb", child);
        bulb->SetActive(false);
        gadget = &root->AddComponent<Gadget>();
        probe = &child->AddComponent<Probe>();
        gadget->target = child;
        gadget->door = outside;
        gadget->objects = {root, bulb, &outside->sceneObject()};
        gadget->onUse.AddCall(*probe, "TakeObject", Ref<Object>(bulb));
        gadget->onUse.AddCall(*outside, "Open");
        // Gadget::Reflect names count but not uses; the 7 set here lets a test see that a field
        // outside the reflected ones is not carried over.
        gadget->uses = 7;
        probe->SetEnabled(false);
        // Drops whatever building the tree wrote, so a test sees only the lines of its own steps.
        TakeJournal();
    }
    Door* outside;
    SceneObject *root, *child, *bulb;
    Gadget* gadget;
    Probe* probe;
};

TEST_F(InstantiateTest, ReferencesInsideTheTreeLandInTheCopyAndOthersStay) {
    SceneObject& copy = Instantiate(*root);
    auto& g = *copy.GetComponent<Gadget>();
    SceneObject* copyChild = copy.FindChild("Child");
    EXPECT_EQ(g.target.get(), copyChild);
    EXPECT_EQ(g.door.get(), outside);
    // One list mixes the cases: root becomes the copy itself, bulb becomes the copy's bulb, and
    // the outside object stays as it is.
    EXPECT_EQ(g.objects, (std::vector<Ref<SceneObject>>{&copy, copy.FindChild("Child/Bulb"), &outside->sceneObject()}));
    ASSERT_EQ(g.onUse.calls().size(), 2u);
    EXPECT_EQ(g.onUse.calls()[0].target.get(), copyChild->GetComponent<Probe>());
    EXPECT_EQ(std::get<Ref<Object>>(g.onUse.calls()[0].argument).get(), copy.FindChild("Child/Bulb"));
    EXPECT_EQ(g.onUse.calls()[1].target.get(), outside);
    EXPECT_EQ(gadget->target.get(), child) << "the original is untouched";
}

TEST_F(InstantiateTest, RunTimeStateStartsFreshAndActiveAndEnabledFlagsAreKept) {
    root->SetLocalPosition({3, 4, 0});
    gadget->count = 11;
    // The new parent lies inside the tree being copied, so the finished copy sits at
    // Root/Child/Root. What is copied must be the tree as it was before the copy joined it.
    SceneObject& copy = Instantiate(*root, child);
    EXPECT_EQ(copy.parent(), child);
    EXPECT_EQ(copy.localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(copy.GetComponent<Gadget>()->count, 11);
    EXPECT_EQ(copy.GetComponent<Gadget>()->uses, 0);
    EXPECT_FALSE(copy.FindChild("Child/Bulb")->activeSelf());
    EXPECT_FALSE(copy.FindChild("Child")->GetComponent<Probe>()->enabled());
    EXPECT_FALSE(IsPrefab(copy));
}

TEST_F(InstantiateTest, TheLifecycleRunsOnceTheWholeCopyExistsDepthFirst) {
    probe->SetEnabled(true);
    auto& witness = root->AddComponent<Witness>();
    witness.other = bulb;
    // Late's probe is added before Bulb's, so the order of adding differs from the parent-first
    // order the copy is expected to follow: Child, Bulb, Late.
    runtime.CreateObject("Late", bulb).AddComponent<Probe>();
    bulb->SetActive(true);
    bulb->AddComponent<Probe>();
    // Lets the source's own pending Start calls run and be discarded; otherwise they would mix
    // with those of the copy at the end of the test.
    runtime.Step();
    TakeJournal();
    SceneObject& copy = Instantiate(*root);
    EXPECT_EQ(copy.GetComponent<Witness>()->seenInAwake, "Root/Child/Bulb");
    // The source bulb has the same path text, so the identity of the object is checked as well.
    EXPECT_EQ(copy.GetComponent<Witness>()->other.get(), copy.FindChild("Child/Bulb"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Child.Awake", "Child.OnEnable", "Bulb.Awake", "Bulb.OnEnable",
                                                       "Late.Awake", "Late.OnEnable"}));
    runtime.Step();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Child.Start", "Bulb.Start", "Late.Start"}));
}

TEST_F(InstantiateTest, AComponentCopyIsTheMatchingComponentOfTheCopiedObject) {
    Probe& copy = Instantiate(*probe);
    EXPECT_NE(&copy, probe);
    EXPECT_EQ(copy.sceneObject().name(), "Child");
    // The source object hangs under Root, but with no parent given its copy becomes a root.
    EXPECT_EQ(copy.sceneObject().parent(), nullptr);
}

TEST_F(InstantiateTest, AnUnregisteredComponentStopsTheCopyBeforeAnythingIsMade) {
    // The component sits on the deepest object: a copy that met it only on reaching Bulb would
    // already have made Root and Child, and the root count would show it.
    bulb->AddComponent<Stray>();
    size_t roots = runtime.activeScene().roots().size();
    EXPECT_THROW(Instantiate(*root), std::logic_error);
    EXPECT_EQ(runtime.activeScene().roots().size(), roots);
}

using TemplateTest = ContentTest;

TEST_F(TemplateTest, TemplatesLoadOnceAndStayAsleepOutsideTheLiveScenes) {
    Template lamp = content.templates().Load("prefabs/lamp");
    EXPECT_EQ(content.templates().Load("prefabs/lamp").root(), lamp.root());
    EXPECT_EQ(content.templates().size(), 1u);
    EXPECT_TRUE(IsPrefab(*lamp.root()));
    EXPECT_TRUE(IsPrefab(*lamp.root()->FindChild("Post")));
    EXPECT_FALSE(lamp.root()->activeInHierarchy());
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    runtime.RunFrames(2);
    EXPECT_TRUE(TakeJournal().empty());

    SceneObject& copy = Instantiate(lamp);
    EXPECT_EQ(copy.scene(), &runtime.activeScene());
    EXPECT_EQ(copy.GetComponent<Probe>()->buddy.get(), copy.FindChild("Post"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Lamp.Awake", "Lamp.OnEnable"}));
    copy.FindChild("Post")->GetComponent<Door>()->Open();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Lamp.Ping()"})) << "the copy's event calls the copy";
}

TEST_F(TemplateTest, APoolCopiesItsTemplateUnderItselfAndReusesInactiveCopies) {
    Template kettle = content.templates().Load("prefabs/kettle");
    auto& pool = runtime.CreateObject("Pool");
    SceneObject& first = Instantiate(kettle, &pool);
    first.SetActive(false);
    SceneObject* reused = nullptr;
    // The loop has no early exit, so it ends with the last inactive child; with a single copy in
    // the pool that is the first one.
    for (size_t i = 0; i < pool.childCount(); ++i)
        if (!pool.GetChild(i)->activeSelf()) reused = pool.GetChild(i);
    EXPECT_EQ(reused, &first);
    EXPECT_EQ(first.GetComponent<Gadget>()->target.get(), first.FindChild("Spout"));
}

TEST_F(TemplateTest, AnInstanceTakesItsOverridesByPathAndType) {
    SceneObject& kitchen = Load("files/kitchen.json");
    SceneObject& kettle = *kitchen.FindChild("Kettle");
    auto& top = *kettle.GetComponent<Gadget>();
    auto& spout = *kettle.FindChild("Spout")->GetComponent<Gadget>();
    EXPECT_EQ(kettle.localPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(top.target.get(), kitchen.FindChild("Counter")) << "an override may point outside the instance";
    EXPECT_EQ(top.label, "kettle");
    EXPECT_EQ(top.pair.spring.damping, 2);
    EXPECT_EQ(top.pair.spring.frequency, 2);
    EXPECT_EQ(spout.speed, 3);
    EXPECT_EQ(spout.count, 1);
    EXPECT_FALSE(kettle.FindChild("Spout")->activeSelf());
    EXPECT_FALSE(IsPrefab(kettle));
}

TEST_F(TemplateTest, TemplatesInsideTemplatesKeepEveryLevelsOverrides) {
    SceneObject& shelf = *Load("files/kitchen.json").FindChild("Shelf");
    auto spoutOf = [&](const char* side) { return shelf.FindChild(std::string(side) + "/Spout")->GetComponent<Gadget>(); };
    EXPECT_EQ(spoutOf("Left")->count, 1);
    EXPECT_EQ(spoutOf("Right")->count, 7);
    EXPECT_EQ(spoutOf("Right")->label, "far");
    // Left's reference leads to Left's own spout, so the two sides under one shelf do not share a
    // target.
    EXPECT_EQ(shelf.FindChild("Left")->GetComponent<Gadget>()->target.get(), shelf.FindChild("Left/Spout"));
    EXPECT_EQ(shelf.FindChild("Right")->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(content.templates().size(), 2u);
}

}  // namespace
}  // namespace contenttest
