/*
 * Checks the round trip between content files, live object trees and JSON. Files are loaded into
 * documents, written back with Write or Save, and built again, then compared with TreeDifference
 * or against exact JSON and text. Other tests build trees in code to pin down what the writer
 * leaves out, how it names references and when it keeps a template instance as a template. The
 * last test places loaded files in the live scene, where lifecycle calls do run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ContentFixture.h"
#include "TempDir.h"
#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"

namespace contenttest {
namespace {

using ContentFileTest = ContentTest;

// Returns the whole file as one string. A file that can't be opened gives an empty string instead
// of an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tree is compared as well as the JSON, because a value lost by the writer would be missing
// from both JSON texts and make them agree.
TEST_F(ContentFileTest, LoadSaveLoadGivesIdenticalObjects) {
    for (const char* file : {"files/everything.json", "files/kitchen.json", "prefabs/shelf.json"}) {
        ContentDocument first = content.LoadDocument(kData / file);
        Json written = content.Write(*first.root, &first);
        ContentDocument second = content.BuildStaged(written, "again.json");
        EXPECT_EQ(TreeDifference(*first.root, *second.root), "") << file;
        EXPECT_EQ(content.Write(*second.root, &second), written) << file << ": writing is a fixed point";
    }
}

// Each expectation mirrors a value in files/everything.json, so a change to that file has to be
// matched here.
TEST_F(ContentFileTest, FileValuesReachTheirFields) {
    ContentDocument doc = content.LoadDocument(kData / "files/everything.json");
    SceneObject& root = *doc.root;
    SceneObject& door = *root.FindChild("Door");
    auto& gadget = *root.GetComponent<Gadget>();
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(root.localRotation(), 45);
    EXPECT_EQ(root.localScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(root.FindChild("Off")->activeSelf());
    EXPECT_EQ(root.FindChild("Off")->layer(), 7);
    EXPECT_FALSE(door.GetComponent<SlidingDoor>()->enabled());

    EXPECT_EQ(gadget.target.get(), &door);
    EXPECT_EQ(gadget.door.get(), door.GetComponent<SlidingDoor>());
    EXPECT_EQ(gadget.tint, Color::FromHex(0xFF8000FF));
    // Bits 0 and 9 are set, which is 1 + 512 = 513; the shift binds tighter than the or.
    EXPECT_EQ(gadget.mask.value, 1u | 1u << 9);
    EXPECT_EQ(gadget.mood, Mood::Angry);
    EXPECT_EQ(gadget.note->text, "hello from a text asset\n");
    EXPECT_EQ(gadget.spawn.path(), "prefabs/lamp");
    // The reference leads to the template's own root, not to a copy placed in the scene.
    EXPECT_TRUE(IsPrefab(*gadget.spawn.root()));
    // A null entry keeps its place in the list, so the entries after it don't move up.
    EXPECT_EQ(gadget.objects, (std::vector<Ref<SceneObject>>{&door, nullptr, gadget.spawn.root()}));
    EXPECT_EQ(gadget.pair.a.get(), &door);
    EXPECT_EQ(gadget.pair.spring.frequency, 2) << "keys a record leaves out keep their value";
    EXPECT_EQ(gadget.pair.spring.damping, 1);
    EXPECT_EQ(gadget.pairs[0].b.get(), &root);
    EXPECT_EQ(gadget.pairs[1].spring.frequency, 9);
    EXPECT_EQ(gadget.curve.Evaluate(1), 2);
    EXPECT_EQ(gadget.bits, (std::vector<bool>{true, false}));
    EXPECT_EQ(gadget.onUse.calls().size(), 2u);
    EXPECT_TRUE(TakeJournal().empty()) << "a document is never awakened";
}

// The Probe is untouched and shrinks to its type. Nested records are cut down the same way: pair
// holds just spring, and spring just damping.
TEST_F(ContentFileTest, OnlyValuesThatDifferFromANewComponentAreWritten) {
    auto& o = runtime.CreateObject("O");
    auto& gadget = o.AddComponent<Gadget>();
    o.AddComponent<Probe>();
    gadget.count = 9;
    // Changed from its default but absent from the expected JSON: this member is not written to
    // content.
    gadget.uses = 4;
    gadget.pair.spring.damping = 3;
    Json expected = Json::parse(R"({"name": "O", "components": [
        {"type": "Test.Gadget", "count": 9, "pair": {"spring": {"damping": 3}}}, {"type": "Test.Probe"}]})");
    EXPECT_EQ(content.Write(o), expected);
    o.SetLocalPosition({1, 0, 0});
    o.SetActive(false);
    // A z of 0 is dropped, so {1, 0, 0} is written as [1, 0]; a position with another z keeps
    // three numbers.
    EXPECT_EQ(content.Write(o)["position"], Json::parse("[1, 0]"));
    EXPECT_EQ(content.Write(o)["active"], false);
}

// Overrides are written under "set", keyed by the path from the instance's root to the object,
// then the component type and field. "Spout/Test.Gadget.speed" is the speed of the gadget on the
// child Spout. Keys for the object's own properties use SceneObject in place of a component type.
TEST_F(ContentFileTest, TemplateInstancesAreWrittenBackAsTemplatesWithTheirOverrides) {
    ContentDocument doc = content.LoadDocument(kData / "files/kitchen.json");
    Json written = content.Write(*doc.root, &doc);
    EXPECT_EQ(written["children"][1], Json::parse(R"({"template": "prefabs/kettle", "name": "Kettle", "id": "kettle",
        "position": [2, 0],
        "set": {"Test.Gadget.target": "@counter", "Test.Gadget.pair": {"spring": {"damping": 2}},
                "Spout/SceneObject.active": false, "Spout/Test.Gadget.speed": 3}})"));
    // The shelf holds further instances, and a change deep inside one is recorded on the outermost
    // instance, with the path running through Right and Spout.
    EXPECT_EQ(written["children"][2], Json::parse(R"({"template": "prefabs/shelf", "name": "Shelf",
        "set": {"Right/Spout/Test.Gadget.label": "far"}})"));
    // An object inside an instance is reached through the instance's id plus a path, so Spout
    // needs no id of its own.
    EXPECT_EQ(written["children"][3]["components"][0]["objects"], Json::parse(R"(["@kettle", "@kettle/Spout"])"));
    EXPECT_EQ(written["children"][3]["components"][0]["onUse"][0]["target"], "@kettle/Spout/Test.Gadget");
}

// The "set" entries in these files change values, and an added child is more than a changed value.
// The writer therefore gives up the template link and writes the kettle with all its contents.
TEST_F(ContentFileTest, AnInstanceThatNoLongerHasItsTemplatesShapeIsWrittenInFull) {
    ContentDocument doc = content.LoadDocument(kData / "files/kitchen.json");
    SceneObject& kettle = *doc.root->FindChild("Kettle");
    runtime.CreateObject("Extra", &kettle);
    Json written = content.Write(*doc.root, &doc);
    EXPECT_FALSE(written["children"][1].contains("template"));
    ContentDocument again = content.BuildStaged(written, "again.json");
    EXPECT_EQ(TreeDifference(*doc.root, *again.root), "");
}

// The id is the object's name, and a repeated name gets a number: the two parts become "Part" and
// "Part-2".
TEST_F(ContentFileTest, ReferencedObjectsWithoutAnIdGetOneFromTheirName) {
    auto& root = runtime.CreateObject("Root");
    auto& a = runtime.CreateObject("Part", &root);
    auto& b = runtime.CreateObject("Part", &root);
    auto& gadget = root.AddComponent<Gadget>();
    // Despite its name, second is the first door on the part, at index 0, and first comes after it
    // at index 1. A path by type would find the door at index 0, so the reference to the other one
    // needs an explicit id.
    auto& second = a.AddComponent<Door>();
    // Sets the two doors apart, so that a mix-up between them can show in the comparison.
    second.open = true;
    auto& first = a.AddComponent<Door>();
    gadget.objects = {&a, &b};
    gadget.door = &first;
    Json written = content.Write(root);
    EXPECT_EQ(written["components"][0]["objects"], Json::parse(R"(["@Part", "@Part-2"])"));
    EXPECT_EQ(written["components"][0]["door"], "@Part.Test.Door") << "not the first door of its object: an id of its own";
    EXPECT_EQ(written["children"][0]["components"][1]["id"], "Part.Test.Door");
    ContentDocument again = content.BuildStaged(written, "again.json");
    EXPECT_EQ(TreeDifference(root, *again.root), "");
}

// Elsewhere lives in the same scene but not under Root, so the file would have no object to point
// to. The error names the object and field that hold the reference, not the target.
TEST_F(ContentFileTest, AReferenceOutsideTheWrittenTreeIsAnError) {
    auto& root = runtime.CreateObject("Root");
    auto& elsewhere = runtime.CreateObject("Elsewhere");
    auto& holder = runtime.CreateObject("Holder", &root);
    holder.AddComponent<Gadget>().target = &elsewhere;
    try {
        content.Write(root);
        FAIL() << "written";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.objectPath(), "Root/Holder");
        EXPECT_EQ(e.field(), "Test.Gadget.target");
        EXPECT_EQ(e.message(), "refers to Elsewhere, which is outside the tree being written");
    }
}

TEST_F(ContentFileTest, SaveWritesTheCanonicalTextThatSavesToItself) {
    testsupport::TempDir dir;
    // Works on a copy because Save overwrites its file. The assets and templates it names are
    // still found under the content root, kData.
    std::filesystem::copy_file(kData / "files/everything.json", dir.path() / "everything.json");
    ContentDocument doc = content.LoadDocument(dir.path() / "everything.json");
    content.Save(doc, dir.path() / "everything.json");
    std::string once = ReadText(dir.path() / "everything.json");
    EXPECT_NE(once.find("  \"position\": [1, 2, 3],\n"), std::string::npos) << once;
    // Loads the saved text rather than saving doc twice, so the second save depends on nothing but
    // what the first one put on disk.
    ContentDocument again = content.LoadDocument(dir.path() / "everything.json");
    content.Save(again, dir.path() / "everything.json");
    EXPECT_EQ(ReadText(dir.path() / "everything.json"), once);
}

// An array that contains an object is spread over lines, one entry at a time, while empty objects
// and arrays stay closed up. The text ends with a newline.
TEST_F(ContentFileTest, CanonicalTextIndentsObjectsAndKeepsPlainArraysOnOneLine) {
    Json value = Json::parse(R"({"a": [1, 2], "b": [{"c": true}], "d": {}, "e": []})");
    EXPECT_EQ(ContentJson::Format(value),
              "{\n  \"a\": [1, 2],\n  \"b\": [\n    {\n      \"c\": true\n    }\n  ],\n  \"d\": {},\n  \"e\": []\n}\n");
}

// With a parent the tree goes under it; without one its root joins the active scene.
TEST_F(ContentFileTest, LoadedFilesLandUnderTheirParentAndAwakeDepthFirst) {
    auto& holder = runtime.CreateObject("Holder");
    SceneObject& lamp = Load("prefabs/lamp.json", &holder);
    EXPECT_EQ(lamp.parent(), &holder);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Lamp.Awake", "Lamp.OnEnable"})) << "the bulb is inactive";
    SceneObject& root = Load("prefabs/lamp.json");
    EXPECT_EQ(root.scene(), &runtime.activeScene());
    // The reference resolves within this copy of the lamp, not to the Post of the copy loaded
    // before.
    EXPECT_EQ(root.GetComponent<Probe>()->buddy.get(), root.FindChild("Post"));
}

}  // namespace
}  // namespace contenttest
