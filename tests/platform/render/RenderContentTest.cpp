// The drawing components as level content writes them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "WorldFixture.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShape.h"

namespace {

using engine::Color;
using rendertest::DataDir;
using rendertest::WorldFixture;

// Adds a content system to the world fixture, so that a test can load JSON text as a scene and
// then draw it or write it back.
class RenderContentTest : public WorldFixture {
protected:
    testsupport::TempDir dir;
    // Installed on the fixture's runtime with the test data folder as its root; the sprite paths
    // in the JSON are relative to that folder.
    engine::ContentSystem& content = engine::ContentSystem::Install(runtime, DataDir);

    engine::SceneObject& Load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before LoadFile opens it. A second call in one test would overwrite the same
        // file.
        std::ofstream(dir.path() / "stage.json") << text;
        return content.LoadFile(dir.path() / "stage.json");
    }
};

// Three components are checked by the pixels they leave. The particle effect is checked by its
// fields, since no frame is run here that could emit anything.
TEST_F(RenderContentTest, DrawablesAreBuiltFromTheirContentFields) {
    engine::SceneObject& stage = Load(R"({
        "name": "Stage",
        "children": [
            {"name": "Picture", "position": [-2, 2],
             "components": [{"type": "SpriteRenderer", "sprite": "art/quadrants.svg", "flipX": true,
                             "sortingLayerName": "Default", "sortingOrder": 2}]},
            {"name": "Blob", "position": [1, -1],
             "components": [{"type": "SpriteShape", "fillColor": "#FF0000", "edgeWidth": 0,
                             "points": [{"position": [-0.5, -0.5]}, {"position": [0.5, -0.5]},
                                        {"position": [0.5, 0.5], "rightTangent": [-0.2, 0.2]},
                                        {"position": [-0.5, 0.5]}]}]},
            {"name": "Rope",
             "components": [{"type": "LineRenderer", "useWorldSpace": false, "startWidth": 0.2, "endWidth": 0.2,
                             "startColor": "#00FF00", "endColor": "#00FF00", "positions": [[-3, -2], [3, -2]]}]},
            {"name": "Sparks",
             "components": [{"type": "ParticleEffect", "shape": "Circle", "bursts": [{"time": 0, "count": 12}],
                             "sizeOverLifetime": [[0, 1], [1, 0]]}]}]
    })");
    render.DrawNow();
    // The picture: 20 art pixels at the 20 per unit of its settings, pivot top-left, mirrored
    // about the pivot, so it lies left of its object at (12, 12).
    EXPECT_TRUE(ColorAt(4, 14, {0, 0, 1, 1}));  // the mirrored top-left quadrant shows the blue one
    // Without flipX the picture would cover columns 12 to 22 and so this pixel.
    EXPECT_FALSE(Drawn(14, 14));
    EXPECT_TRUE(ColorAt(42, 42, {1, 0, 0, 1}));  // the shape around (42, 42)
    // The points span columns 2 to 62 on row 52, two pixels thick. The object has no position of
    // its own, so local and world points agree here.
    EXPECT_TRUE(ColorAt(32, 52, {0, 1, 0, 1}));  // the line along y = -2
    auto* sparks = stage.FindChild("Sparks")->GetComponent<engine::ParticleEffect>();
    EXPECT_EQ(sparks->shape, engine::ParticleEffect::Shape::Circle);
    // Has to hold before the first burst is read below.
    ASSERT_EQ(sparks->bursts.size(), 1u);
    EXPECT_EQ(sparks->bursts[0].count, 12);
    EXPECT_EQ(sparks->sizeOverLifetime.keys().size(), 2u);
    // Point 2 is the third in the list, the one that sets a right tangent.
    EXPECT_EQ(stage.FindChild("Blob")->GetComponent<engine::SpriteShape>()->GetPoint(2).rightTangent,
              (engine::Vec2{-0.2f, 0.2f}));
}

TEST_F(RenderContentTest, SpritesAreWrittenBackByTheirContentPath) {
    engine::SceneObject& stage = Load(R"({
        "name": "Stage",
        "components": [{"type": "SpriteRenderer", "sprite": "art/square.svg"}]
    })");
    const engine::Json written = content.Write(stage);
    // The path must come back as the content spelled it, not as a full path under the data folder,
    // or the written content would depend on where that folder lies.
    EXPECT_EQ(written["components"][0]["sprite"], "art/square.svg");
}

// Points 1 and 2 are 0.005 apart, under the limit of 0.01, while points 0 and 1 are a full unit
// apart and pass.
TEST_F(RenderContentTest, PointsTooCloseInContentAreReportedWithTheFileAndObject) {
    try {
        Load(R"({
            "name": "Stage",
            "children": [{"name": "Blob", "components": [{"type": "SpriteShape",
                "points": [{"position": [0, 0]}, {"position": [1, 0]}, {"position": [1, 0.005]}]}]}]
        })");
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        // The path joins object names from the root down with slashes, and the field below is
        // prefixed with its component's type.
        EXPECT_EQ(e.objectPath(), "Stage/Blob");
        EXPECT_EQ(e.field(), "SpriteShape.points");
        // The message counts points from zero, like GetPoint does.
        EXPECT_NE(e.message().find("spline point 1 at (1.000, 0.000) is closer than 0.01 to point 2"), std::string::npos)
            << e.message();
    }
}

}  // namespace
