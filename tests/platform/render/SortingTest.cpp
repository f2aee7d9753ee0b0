// Which world drawable ends up on top, and the sorting-layer table they are sorted by.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WorldFixture.h"
#include "platform/render/RenderError.h"
#include "platform/render/SortingLayerTable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::SortingLayerTable;
using engine::SpriteRenderer;
using rendertest::TestSprite;
using rendertest::WorldFixture;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Draws overlapping squares in one spot and reads back the pixel at (32, 32) to learn which was
// painted last.
class SortingTest : public WorldFixture {
protected:
    // Listed back to front: drawables on "Front" cover those on "Default", which cover
    // "Background".
    SortingTest() { render.SetSortingLayers({"Background", "Default", "Front"}); }

    // Every square is placed alike, so the colour left at the centre depends on sorting alone.
    // Creation order also counts, since it settles ties.
    SpriteRenderer& Square(Color color, const std::string& layer, int order) {
        auto& sprite = Spawn<SpriteRenderer>("Square");
        sprite.sprite = TestSprite("square.svg", 5);
        sprite.color = color;
        sprite.sortingLayerName = layer;
        sprite.sortingOrder = order;
        return sprite;
    }
};

TEST_F(SortingTest, LayerThenOrderThenFirstEnabledDecidesWhichIsOnTop) {
    struct Case {
        const char* name;
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        Color onTop;  // the first square is red, the second blue
    };
    // The layer is compared before the order: "Front" at 0 beats "Default" at 9. "Nowhere" is
    // treated as "Default", which leaves order 1 against 0 and puts red on top.
    const Case cases[] = {
        {"higher order wins though created first", "Default", 5, "Default", 1, Red},
        {"later layer wins over a higher order", "Front", 0, "Default", 9, Red},
        {"earlier layer loses", "Background", 3, "Default", 0, Blue},
        {"a tie keeps the order of enabling", "Default", 0, "Default", 0, Blue},
        {"an unknown layer sorts as Default", "Nowhere", 1, "Default", 0, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer& first = Square(Red, c.firstLayer, c.firstOrder);
        SpriteRenderer& second = Square(Blue, c.secondLayer, c.secondOrder);
        render.DrawNow();
        EXPECT_TRUE(ColorAt(32, 32, c.onTop));
        // Both squares must be gone before the next case draws, or leftovers could cover its pair
        // or win a tie.
        engine::DestroyImmediate(first.sceneObject());
        engine::DestroyImmediate(second.sceneObject());
    }
}

TEST_F(SortingTest, ACanvasDrawsOverEveryWorldDrawableWhateverTheirLayersAndOrders) {
    Square(Red, "Front", 30000);  // a flung body on the last layer at a high order
    // The canvas gets the rearmost layer and a negative order, so it would lose to the red square
    // if it were sorted among the world drawables.
    auto& canvas = Spawn<engine::Canvas>("Controls");
    canvas.sortingLayerName = "Background";
    canvas.sortingOrder = -5;
    engine::SceneObject& panel = runtime.CreateObject("Panel", &canvas.sceneObject());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with no extra size stretch the panel over its parent, so it covers the
    // sampled pixel.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    panel.AddComponent<engine::Image>().color = Blue;
    render.DrawNow();
    EXPECT_TRUE(ColorAt(32, 32, Blue));
}

TEST(SortingLayerTable, ContentTableListsDefault) {
    // Unknown layer names fall back to "Default", so the table in use has to contain it.
    const std::vector<std::string> layers = SortingLayerTable::Read(SortingLayerTable::DefaultFile());
    EXPECT_NE(std::find(layers.begin(), layers.end(), "Default"), layers.end());
}

TEST(SortingLayerTable, BadTablesAreReportedWithTheFileAndEntry) {
    struct Case {
        const char* text;
        const char* message;  // after "sorting layers 'FILE': "
    };
    // Entries are counted from 0, so "entry 1" is the second name. A duplicate is reported at its
    // second appearance, here entry 2.
    const Case cases[] = {
        {"{\"layers\": []}", "expected an array of layer names, back to front"},
        {"[]", "expected an array of layer names, back to front"},
        {"[\"Back\", 3]", "entry 1: expected a name"},
        {"[\"Back\", \"\"]", "entry 1: expected a name"},
        {"[\"Back\", \"Front\", \"Back\"]", "entry 2: 'Back' is listed twice"},
    };
    testsupport::TempDir dir;
    const auto file = dir.path() / "sorting_layers.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Read opens the file. Opening it also discards the previous case's text.
        std::ofstream(file) << c.text;
        try {
            SortingLayerTable::Read(file);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "expected a RenderError";
        } catch (const engine::RenderError& e) {
            EXPECT_EQ(std::string(e.what()), "sorting layers '" + file.string() + "': " + c.message);
        }
    }
    // For text that breaks off and for an absent file, just the exception type is checked, not the
    // wording.
    std::ofstream(file) << "[\"Back\",";
    EXPECT_THROW(SortingLayerTable::Read(file), engine::RenderError);
    EXPECT_THROW(SortingLayerTable::Read(dir.path() / "missing.json"), engine::RenderError);
}

}  // namespace
