/*
 * Builds layer tables as JSON text and checks the names and collision matrix read from them, along
 * with the exact error for each bad table. Parse works on text and is told a file name to use in
 * its messages, while Load reads a file. Loading leaves the shared layer names alone until
 * ApplyNames is called, so the test that calls it puts them back afterwards. The matrix is also
 * tested by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/physics/PhysicsLayerTable.h"

using namespace engine;

namespace {

// Lists layers 0 to 31 with three of them named. The extra entry is appended and replaces nothing:
// to redefine layer 31, skip 31 and pass a new entry, which then sits at index 31. Without a skip
// it is at index 32. Both indexes appear in the expected errors below.
std::string Layers32(const std::string& overrideEntry = "", int skip = -1) {
    std::string text = "[";
    for (int i = 0; i < 32; ++i) {
        if (i == skip) continue;
        // Testing the text rather than i keeps the commas right even if layer 0 is the one
        // skipped.
        if (text.size() > 1) text += ",";
        // The other layers share an empty name, so an empty name must not count as a duplicate.
        std::string name = i == 0 ? "Default" : i == 4 ? "Water" : i == 9 ? "Props" : "";
        text += "{\"number\": " + std::to_string(i) + ", \"name\": \"" + name + "\"}";
    }
    if (!overrideEntry.empty()) text += "," + overrideEntry;
    return text + "]";
}

class LayerNamesTest : public ::testing::Test {
protected:
    // Layer names are shared by the whole process. Resetting them in the destructor protects later
    // tests even when an assertion ends this one early.
    ~LayerNamesTest() override { Layers::ResetNames(); }
};

TEST_F(LayerNamesTest, TheContentTableLoadsAndNamesTheLayers) {
    const PhysicsLayerTable table = PhysicsLayerTable::Load(PhysicsLayerTable::DefaultFile());
    EXPECT_EQ(table.names[0], "Default");
    EXPECT_EQ(table.names[2], "Ignore Raycast");
    EXPECT_EQ(table.names[4], "Water");
    EXPECT_EQ(table.names[5], "UI");
    // The loop includes layers 1 and 5 themselves, so they must not collide within their own layer
    // either.
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_FALSE(table.matrix.Collides(1, layer)) << layer;  // released pieces fall through everything
        EXPECT_FALSE(table.matrix.Collides(5, layer)) << layer;
    }
    EXPECT_TRUE(table.matrix.Collides(0, 4));
    EXPECT_TRUE(table.matrix.Collides(7, 12));
    table.ApplyNames();
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::LayerToName(7), "Loose");
}

// Covers pairs by name, by number and with the star. The lookups swap the order used in the text,
// and the last two check that Water, named in one pair, still collides with itself and with an
// unlisted layer.
TEST(PhysicsLayerTableTest, PairsNameLayersByNameNumberOrEvery) {
    const std::string text = "// comments are allowed\n{\"layers\": " + Layers32() +
                             ", \"noCollision\": [[\"Water\", \"Props\"], [9, 9], [\"Default\", \"*\"]]}";
    const PhysicsLayerTable table = PhysicsLayerTable::Parse(text, "table.json");
    EXPECT_FALSE(table.matrix.Collides(9, 4));
    EXPECT_FALSE(table.matrix.Collides(9, 9));
    EXPECT_FALSE(table.matrix.Collides(31, 0));
    EXPECT_TRUE(table.matrix.Collides(4, 4));
    EXPECT_TRUE(table.matrix.Collides(4, 31));
}

struct BadTable {
    const char* name;
    std::string text;
    std::string error;
};

class BadTableTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTableTest, IsRefusedNamingTheFileAndKey) {
    try {
        PhysicsLayerTable::Parse(GetParam().text, "physics_layers.json");
        FAIL() << "accepted";
    } catch (const PhysicsLayerError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

// Messages give the path to the faulty value, counted from 0: noCollision[0][1] is the second
// layer of the first pair.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadTableTest,
    ::testing::Values(
        BadTable{"NoLayers", "{}", "physics_layers.json: layers: is missing"},
        BadTable{"NumberOutOfRange", "{\"layers\": " + Layers32("{\"number\": 32, \"name\": \"x\"}") + "}",
                 "physics_layers.json: layers[32].number: 32 is not in 0..31"},
        BadTable{"NumberTwice", "{\"layers\": " + Layers32("{\"number\": 3, \"name\": \"x\"}") + "}",
                 "physics_layers.json: layers[32].number: layer 3 is listed twice"},
        BadTable{"NameTwice", "{\"layers\": " + Layers32("{\"number\": 31, \"name\": \"Water\"}", 31) + "}",
                 "physics_layers.json: layers[31].name: \"Water\" already names layer 4"},
        BadTable{"LayerMissing", "{\"layers\": " + Layers32("", 17) + "}",
                 "physics_layers.json: layers: layer 17 is not listed"},
        BadTable{"UnknownName", "{\"layers\": " + Layers32() + ", \"noCollision\": [[\"Water\", \"Lava\"]]}",
                 "physics_layers.json: noCollision[0][1]: no layer is named \"Lava\""},
        BadTable{"NotAPair", "{\"layers\": " + Layers32() + ", \"noCollision\": [[\"Water\"]]}",
                 "physics_layers.json: noCollision[0]: must be a pair of layers"},
        BadTable{"StarAsName", "{\"layers\": " + Layers32("{\"number\": 31, \"name\": \"*\"}", 31) + "}",
                 "physics_layers.json: layers[31].name: \"*\" stands for every layer and cannot be a name"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first text breaks off early. The second is well formed, but 2e400 is too large for a double
// and must be reported in the same way. Just the start of the message is compared, because the
// rest depends on the parser.
TEST(PhysicsLayerTableTest, BadJsonNamesTheFile) {
    for (const char* text : {"{\"layers\": [", "{\"layers\": [2e400]}"}) {
        try {
            PhysicsLayerTable::Parse(text, "physics_layers.json");
            // ADD_FAILURE records the failure and lets the loop go on to the next text, where FAIL
            // would leave the test.
            ADD_FAILURE() << text;
        } catch (const PhysicsLayerError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("physics_layers.json: not valid JSON: ", 0), 0u) << e.what();
        }
    }
}

TEST(PhysicsLayerTableTest, AMissingFileIsAnError) {
    testsupport::TempDir dir;
    EXPECT_THROW(PhysicsLayerTable::Load(dir.path() / "none.json"), PhysicsLayerError);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(dir.path() / "t.json") << "{\"layers\": " << Layers32() << "}";
    EXPECT_EQ(PhysicsLayerTable::Load(dir.path() / "t.json").names[9], "Props");
}

// A new matrix lets layers collide. Clearing 30 with 3 must also clear 3 with 30, which leaves bit
// 30 alone unset in layer 3's mask. Layers outside 0 to 31 are treated differently by the two
// calls: a lookup answers false, while a change throws.
TEST(LayerCollisionMatrixTest, IsSymmetricAndChecksItsLayers) {
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Collides(3, 30));
    m.SetCollides(30, 3, false);
    EXPECT_FALSE(m.Collides(3, 30));
    EXPECT_EQ(m.CollisionMask(3).value, ~(1u << 30));
    EXPECT_FALSE(m.Collides(-1, 0));
    EXPECT_THROW(m.SetCollides(0, 32, false), std::out_of_range);
}

}  // namespace
