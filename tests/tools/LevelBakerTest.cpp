// Baking level files: the authoring builds run on a file that is never made live, their joints
// are stored with it, nothing else in it changes, and baking again gives the same file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "game/toolkit/fluids/LineCreator.h"
#include "game/toolkit/joints/Anchor.h"
#include "game/toolkit/joints/HingeJointConnector.h"
#include "tools/LevelBaker.h"
#include "game/toolkit/joints/TubeJoint.h"
#include "game/toolkit/softbody/SoftSurfaceCircle.h"
#include "game/toolkit/softbody/SpringConnector.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/SpriteShape.h"

namespace {

using namespace engine;

// Things the builders must leave alone: a hinge with automatic anchors, a body whose mass comes
// from its shapes, a switched-off object in reach, a switched-off collider.
constexpr const char* kUntouched = R"(
    {"name": "Lid", "position": [4, 4],
     "components": [{"type": "Rigidbody2D", "useAutoMass": true}, {"type": "BoxCollider2D", "size": [2, 0.2], "density": 3},
                    {"type": "HingeJoint2D", "useLimits": true, "limits": {"min": 0, "max": 90}}]},
    {"name": "Hidden", "active": false, "position": [0.3, 0],
     "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25}]},
    {"name": "Off", "position": [-0.3, 0],
     "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25, "enabled": false}]})";

// Ten links in a row, 0.6 apart, of which only Link 3 carries a TubeJoint. Its radius of 10 is
// larger than the whole row, which runs from 0 to 5.4; the bake test expects it to be joined to
// Link 7, 2.4 away.
std::string Chain() {
    std::string links;
    for (int i = 0; i < 10; ++i) {
        links += std::string(i ? ",\n" : "") + R"(      {"name": "Link )" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(0.6 * i) + R"(, 0], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25})" +
                 (i == 3 ? R"(, {"type": "TubeJoint", "sameParent": true, "radius": 10, "connectLM": [0]})" : "") + "]}";
    }
    return R"(    {"name": "Chain", "position": [-3, 6], "children": [
)" + links + "]}";
}

// A level with one Anchor, one HingeJointConnector and, in the chain, one TubeJoint, each with
// bodies near it. Ball A and Ball B stand 0.5 and 1 from the Post, while the untouched Hidden and
// Off are only 0.3 away, so a build that failed to pass over switched-off things could pick those
// instead.
std::string Level() {
    return std::string(R"({"name": "Bake", "children": [
    {"name": "Post", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                    {"type": "Anchor", "connectLM": [0], "connectionCount": 2}]},
    {"name": "Ball A", "position": [0.5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25}]},
    {"name": "Ball B", "position": [-1, 0], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25}]},
    {"name": "Welder", "position": [0, -5],
     "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25}, {"type": "HingeJointConnector"}]},
    {"name": "Parts", "children": [
      {"name": "Plank", "position": [0.6, -5], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.6, 0.2]}]}]},
)") + Chain() + "," + kUntouched + "]}";
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file; the temporary stream closes it at the end of the statement, so the next
// call reads it complete.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

class LevelBakerTest : public testing::Test {
protected:
    LevelBakerTest() { Write(file, Level()); }

    // Each member that needs others comes after them: the file path after dir, the content system
    // after runtime and dir, the baker after the content system. The constructor's body writes the
    // level once all of them are ready.
    testsupport::TempDir dir;
    std::filesystem::path file = dir.path() / "level.json";
    LogCapture log;
    Runtime runtime;
    PhysicsWorld& physics = runtime.AddModule<PhysicsWorld>();
    ContentSystem& content = ContentSystem::Install(runtime, dir.path());
    LevelBaker baker{content};
};

TEST_F(LevelBakerTest, StoresTheJointsOfEveryAuthoringComponentWithTheFile) {
    // Counts components, not joints: Anchor, TubeJoint and HingeJointConnector make 3, though four
    // joints are stored.
    EXPECT_EQ(baker.Bake(file), 3);
    SceneObject& level = content.LoadFile(file);
    // A few frames in play, so the checks at the end can look for the built Box2D joints.
    runtime.RunFrames(3);
    auto& anchor = *level.FindChild("Post")->GetComponent<Anchor>();
    ASSERT_EQ(anchor.joints.size(), 2u);
    EXPECT_EQ(anchor.joints[0]->connectedBody()->name(), "Ball A");
    EXPECT_EQ(anchor.joints[1]->connectedBody()->name(), "Ball B");
    EXPECT_EQ(anchor.joints[0]->frequency(), 5);
    // Counted on the object itself: a build run again at load would leave 4.
    EXPECT_EQ(level.FindChild("Post")->GetComponents<SpringJoint2D>().size(), 2u);

    auto& tube = *level.FindChild("Chain/Link 3")->GetComponent<TubeJoint>();
    ASSERT_TRUE(tube.joint);
    EXPECT_EQ(tube.joint->connectedBody()->name(), "Link 7");

    auto& welder = *level.FindChild("Welder")->GetComponent<HingeJointConnector>();
    ASSERT_EQ(welder.joints.size(), 1u);
    EXPECT_EQ(welder.joints[0]->connectedBody()->name(), "Plank");
    // Limits of 0 to 0 leave the hinge no angle to turn through.
    EXPECT_EQ(welder.joints[0]->limits(), (JointAngleLimits2D{0, 0}));

    // At play time the stored joints are simply there, and built.
    for (const auto& joint : anchor.joints) EXPECT_NE(joint->box2dJoint(), nullptr);
    EXPECT_NE(tube.joint->box2dJoint(), nullptr);
    EXPECT_NE(welder.joints[0]->box2dJoint(), nullptr);
}

TEST_F(LevelBakerTest, BakingTwiceGivesTheSameFile) {
    baker.Bake(file);
    const std::string once = Read(file);
    baker.Bake(file);
    EXPECT_EQ(Read(file), once);
    // Without this the test would also pass if neither bake stored a joint.
    EXPECT_NE(once.find("SpringJoint2D"), std::string::npos);
}

TEST_F(LevelBakerTest, WhatTheBuildsDoNotMakeIsWrittenBackAsTheCanonicalWriterHasIt) {
    // A welder with nothing in reach makes no joint; the rest must come back as it was read.
    Write(file, std::string(R"({"name": "Plain", "children": [)") + kUntouched +
                    R"(, {"name": "Welder", "position": [-9, 9], "components": [{"type": "HingeJointConnector"}]}]})");
    const std::filesystem::path formatted = dir.path() / "formatted.json";
    // Loaded and saved without a build, before Bake() rewrites the file: this is the text the
    // baked file must equal.
    content.Save(content.LoadDocument(file), formatted);
    // The welder counts as built even though it made no joint.
    EXPECT_EQ(baker.Bake(file), 1);
    EXPECT_EQ(Read(file), Read(formatted));
}

TEST_F(LevelBakerTest, SoftRingStoresItsRingItsSpringsAndTheirRestDistances) {
    // Four circles on a square under a skin; each one's reach takes its two neighbours, not the far corner.
    std::string bodies;
    // Neighbours are the square root of 2 apart, about 1.41 and within the radius of 1.5; opposite
    // corners are 2 apart and outside it.
    const char* corners[] = {"[0, 1]", "[1, 0]", "[0, -1]", "[-1, 0]"};
    for (int i = 0; i < 4; ++i)
        bodies += std::string(i ? ",\n" : "") + R"({"name": "Body )" + std::to_string(i) + R"(", "position": )" + corners[i] +
                  R"(, "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.2}, {"type": "SpringConnector", "radius": 1.5}]})";
    Write(file, R"({"name": "Jelly", "position": [3, 3], "components": [{"type": "SpriteShape"}, {"type": "SoftSurfaceCircle"}], "children": [)" +
                    bodies + "]}");
    // One SoftSurfaceCircle and four SpringConnectors.
    EXPECT_EQ(baker.Bake(file), 5);
    const std::string once = Read(file);
    baker.Bake(file);
    EXPECT_EQ(Read(file), once);

    // No frame is run, so the points and springs checked below were there as soon as the file was
    // loaded.
    SceneObject& jelly = content.LoadFile(file);
    auto& skin = *jelly.GetComponent<SoftSurfaceCircle>();
    ASSERT_EQ(skin.points.size(), 4u);
    EXPECT_EQ(skin.points[2]->name(), "Body 2");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& link = *jelly.FindChild("Body " + std::to_string(i))->GetComponent<SpringConnector>();
        ASSERT_EQ(link.joints.size(), 2u);
        // Compared exactly: the distances must survive being written and read without losing a
        // bit.
        EXPECT_EQ(link.restDists, (std::vector<float>{std::sqrt(2.0f), std::sqrt(2.0f)}));
        EXPECT_EQ(link.sceneObject().GetComponents<SpringJoint2D>().size(), 2u);
    }
}

TEST_F(LevelBakerTest, AFileWithoutAuthoringComponentsIsLeftAlone) {
    // The comment shows up any rewrite: saving an unchanged level would still lose it.
    const std::string handWritten = std::string("// a comment the canonical form would drop\n") +
                                    R"({"name": "Plain", "children": [)" + kUntouched + "]}";
    Write(file, handWritten);
    EXPECT_EQ(baker.Bake(file), 0);
    EXPECT_EQ(Read(file), handWritten);
}

TEST_F(LevelBakerTest, ABadFileIsReportedAndLeftAsItWas) {
    // findRadius holds text where a number belongs; the error has to come before anything is
    // written back.
    const std::string broken = R"({"name": "Broken", "components": [{"type": "Anchor", "findRadius": "far"}]})";
    Write(file, broken);
    EXPECT_THROW(baker.Bake(file), ContentError);
    EXPECT_EQ(Read(file), broken);
}

TEST_F(LevelBakerTest, ALineCreatorsClosedChainIsStoredWithTheFile) {
    Write(file, R"({"name": "Ring", "children": [
        {"name": "Outline", "id": "outline", "components": [{"type": "SpriteShape"}]},
        {"name": "Creator", "components": [{"type": "LineCreator", "ssc": "@outline/SpriteShape"}],
         "children": [{"name": "A", "position": [0, 0]}, {"name": "B", "position": [3, 0]},
                      {"name": "C", "position": [3, 3]}, {"name": "D", "position": [0, 3]}]}]})");
    EXPECT_EQ(baker.Bake(file), 1);
    const std::string once = Read(file);
    baker.Bake(file);
    EXPECT_EQ(Read(file), once);

    // Read back from the file with no frame run; the test itself destroys the root at the end.
    ContentDocument document = content.LoadDocument(file);
    SceneObject& ring = *document.root;
    auto& creator = *ring.FindChild("Creator")->GetComponent<LineCreator>();
    ASSERT_TRUE(creator.parent);
    EXPECT_EQ(creator.parent->name(), "jounts");
    EXPECT_EQ(creator.parent->childCount(), 4u);
    // Four points need four hinges only if the chain is closed; an open one would have three.
    ASSERT_EQ(creator.joints.size(), 4u);
    for (const auto& hinge : creator.joints) ASSERT_TRUE(hinge && hinge->connectedBody());
    // The second hinge holds the body before it and the first holds the last one, which closes the
    // ring.
    EXPECT_EQ(creator.joints[0]->connectedBody()->name(), "hingeJoint (3)");
    EXPECT_EQ(creator.joints[1]->connectedBody()->name(), "hingeJoint (0)");
    EXPECT_EQ(ring.FindChild("Outline")->GetComponent<SpriteShape>()->pointCount(), 4);
    DestroyImmediate(ring);
}

TEST(LevelBakerCommandTest, NamesEachFileAndFailsWithoutOne) {
    testsupport::TempDir dir;
    // RunCommand() is given this folder to work from, so the layer file is put there first.
    std::filesystem::copy_file(PP_CONTENT_DIR "/physics_layers.json", dir.path() / "physics_layers.json");
    Write(dir.path() / "a.json", R"({"name": "A", "components": [{"type": "Rigidbody2D"}, {"type": "HingeJointConnector"}]})");
    Write(dir.path() / "b.json", R"({"name": "B", "components": [{"type": "Nothing"}]})");
    std::ostringstream out, err;
    const std::string a = (dir.path() / "a.json").string(), b = (dir.path() / "b.json").string();
    // One bad file makes the result 1 although the other was baked.
    EXPECT_EQ(LevelBaker::RunCommand({a, b}, dir.path(), out, err), 1);
    EXPECT_NE(out.str().find(a + ": 1 authoring component built\n"), std::string::npos);
    // The failure is told on out, beside the successes; err is checked only for the call that
    // names no file, which gives 2.
    EXPECT_NE(out.str().find("Nothing"), std::string::npos);
    EXPECT_EQ(LevelBaker::RunCommand({}, dir.path(), out, err), 2);
    EXPECT_NE(err.str().find("bake"), std::string::npos);
}

}  // namespace
