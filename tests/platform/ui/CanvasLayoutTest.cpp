/*
 * Checks where canvas elements end up on screen and what they paint there, from the scaler and
 * anchors through layout groups and fitters to text, images and group fading. Each test builds a
 * canvas through the fixture, then either reads computed rectangles with ScreenRect or draws a
 * frame and probes pixels with At. Anchors and positions count y upwards, while screen rectangles
 * and pixels count it downwards from the top-left corner. Tests that draw or lay out several cases
 * destroy the canvas after each one, so that the next starts on an empty screen.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {

// match 0 follows the width and 1 the height; scale is the expected number of pixels per canvas
// unit.
struct ScreenCase {
    int width, height;
    float match;
    float scale;
};

// The reference is 1080 × 1920. On the taller screen, matching the height gives 2340 / 1920 =
// 1.21875, which leaves the canvas 1920 units high but only about 886 wide.
const ScreenCase Screens[] = {
    {1080, 1920, 0, 1},
    {1080, 1920, 1, 1},
    {1080, 2340, 0, 1},
    {1080, 2340, 1, 2340.0f / 1920.0f},
};

class CanvasLayoutTest : public UiFixture {};

TEST_F(CanvasLayoutTest, TheScalerMatchesWidthOrHeightOfTheReferenceResolution) {
    for (const ScreenCase& s : Screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " match " + std::to_string(s.match));
        SetScreen(s.width, s.height);
        Canvas& canvas = *MakeCanvas(s.match).GetComponent<Canvas>();
        EXPECT_NEAR(canvas.ScaleFactor(), s.scale, 1e-5f);
        EXPECT_NEAR(canvas.size().x, s.width / s.scale, 1e-2f);
        EXPECT_NEAR(canvas.size().y, s.height / s.scale, 1e-2f);
    }
}

TEST_F(CanvasLayoutTest, TheScalerBlendsWidthAndHeightGeometrically) {
    SetScreen(2160, 1920);  // twice the reference width, the reference height
    SceneObject& object = MakeCanvas(0.5f);
    // The ratios are 2 for the width and 1 for the height. Blended halfway as powers they give
    // 2^0.5 × 1^0.5 ≈ 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(object.GetComponent<Canvas>()->ScaleFactor(), std::sqrt(2.0f), 1e-5f);
}

TEST_F(CanvasLayoutTest, ElementsAnchoredToACornerLandInThatCornerOnTallAndTallerScreens) {
    struct Corner {
        const char* name;
        Vec2 anchor;
        Color color;
    };
    // The same value serves as both anchors and as pivot, so the box's own corner sits on the
    // canvas corner and its 100 units reach inwards.
    const Corner corners[] = {{"top-left", {0, 1}, {1, 0, 0, 1}},
                              {"top-right", {1, 1}, {0, 1, 0, 1}},
                              {"bottom-left", {0, 0}, {0, 0, 1, 1}},
                              {"bottom-right", {1, 0}, {1, 1, 0, 1}}};
    for (const ScreenCase& s : Screens) {
        SetScreen(s.width, s.height);
        SceneObject& canvas = MakeCanvas(s.match);
        for (const Corner& c : corners) Box(canvas, c.name, {c.anchor, c.anchor, c.anchor, {0, 0}, {100, 100}}, c.color);
        render.DrawNow();
        // Cut down to whole pixels: 100 × 1.21875 becomes 121, so the probes fall at 0, 118 and
        // 124. The three pixels left on either side keep them off the box's edge, which may lie
        // between pixels.
        const int side = static_cast<int>(100 * s.scale);
        for (const Corner& c : corners) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                         " match " + std::to_string(s.match));
            // Pixels counted inwards from the corner the element is anchored to.
            auto pixel = [&](int in) {
                const int x = c.anchor.x == 0 ? in : s.width - 1 - in;
                // Anchor y 1 is the top of the canvas, but pixel row 0 is the top of the screen,
                // so the test is the reverse of the one for x.
                const int y = c.anchor.y == 1 ? in : s.height - 1 - in;
                return At(x, y);
            };
            EXPECT_TRUE(Near(pixel(0), c.color));
            EXPECT_TRUE(Near(pixel(side - 3), c.color));
            EXPECT_TRUE(Near(pixel(side + 3), Background));
        }
        runtime.DestroyImmediate(canvas);
    }
}

TEST_F(CanvasLayoutTest, StretchedAnchorsFollowTheParentAndScaleTurnsAboutThePivot) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Element(canvas, "panel", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, -20}});
    // The anchors span the full width and the lower half, 1080 × 960, and the negative size takes
    // off 40 and 20. The 10 units cut from the top move it from row 960 to 970.
    EXPECT_EQ(ScreenRect(panel), (Rect{20, 970, 1040, 940}));
    SceneObject& badge = Element(panel, "badge", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}});
    EXPECT_EQ(ScreenRect(badge), (Rect{950, 980, 100, 50}));
    badge.SetLocalScale({0.5f, 0.5f, 1});
    // The pivot is the badge's top-right corner at (1050, 980). Halving the scale keeps that point
    // still, so the left edge moves from 950 to 1000 while the top stays.
    EXPECT_EQ(ScreenRect(badge), (Rect{1000, 980, 50, 25}));
}

TEST_F(CanvasLayoutTest, LayoutGroupsPlaceTheirChildren) {
    enum class Kind { Vertical, Horizontal, Grid, FlexibleGrid };
    // sizes and expected run in parallel, one entry per child. Padding is given as left, right,
    // top, bottom.
    struct Case {
        const char* name;
        Kind kind;
        RectOffset padding;
        Vec2 spacing;
        TextAnchor alignment;
        std::vector<Vec2> sizes;
        std::vector<Rect> expected;  // offsets from the group's top-left corner, pixels
    };
    // In the lower-right row the children take 100 + 10 + 50 = 160, so the first starts at 400 −
    // 10 − 160 = 230 and its top is 300 − 10 − 50 = 240. In the flexible grid three cells of 120
    // with gaps of 10 take 380 of 400; the spare 20 is split into 10 on each side, and the fourth
    // cell wraps to y 60 + 5 = 65.
    const Case cases[] = {
        {"vertical, padded, upper left", Kind::Vertical, {10, 10, 20, 20}, {5, 5}, TextAnchor::UpperLeft,
         {{100, 50}, {150, 40}}, {{10, 20, 100, 50}, {10, 75, 150, 40}}},
        {"vertical, middle centre", Kind::Vertical, {}, {0, 0}, TextAnchor::MiddleCenter,
         {{100, 50}, {60, 50}}, {{150, 100, 100, 50}, {170, 150, 60, 50}}},
        {"horizontal, lower right", Kind::Horizontal, {0, 10, 0, 10}, {10, 10}, TextAnchor::LowerRight,
         {{100, 50}, {50, 80}}, {{230, 240, 100, 50}, {340, 210, 50, 80}}},
        {"grid of two columns", Kind::Grid, {5, 0, 5, 0}, {10, 5}, TextAnchor::UpperLeft,
         {{1, 1}, {1, 1}, {1, 1}}, {{5, 5, 100, 60}, {115, 5, 100, 60}, {5, 70, 100, 60}}},
        {"grid as wide as fits", Kind::FlexibleGrid, {}, {10, 5}, TextAnchor::UpperCenter,
         {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {{10, 0, 120, 60}, {140, 0, 120, 60}, {270, 0, 120, 60}, {10, 65, 120, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& canvas = MakeCanvas();
        SceneObject& group = Element(canvas, "group", Centered({400, 300}));
        const Rect origin = ScreenRect(group);
        // Points at whichever group is added, so that padding and alignment, which all of them
        // share, are set in one place below.
        LayoutGroup* layout = nullptr;
        switch (c.kind) {
            case Kind::Vertical: {
                auto& v = group.AddComponent<VerticalLayoutGroup>();
                v.spacing = c.spacing.y;
                layout = &v;
                break;
            }
            case Kind::Horizontal: {
                auto& h = group.AddComponent<HorizontalLayoutGroup>();
                h.spacing = c.spacing.x;
                layout = &h;
                break;
            }
            case Kind::Grid:
            case Kind::FlexibleGrid: {
                auto& g = group.AddComponent<GridLayoutGroup>();
                g.spacing = c.spacing;
                // The grid gives its children this size, which is why their own sizes in the table
                // are just 1 × 1.
                g.cellSize = c.kind == Kind::Grid ? Vec2{100, 60} : Vec2{120, 60};
                g.constraint = c.kind == Kind::Grid ? GridLayoutGroup::Constraint::FixedColumnCount
                                                    : GridLayoutGroup::Constraint::Flexible;
                layout = &g;
                break;
            }
        }
        layout->padding = c.padding;
        layout->childAlignment = c.alignment;
        std::vector<SceneObject*> children;
        // The anchors, pivot and offset are deliberately awkward, as the group has to replace
        // them. Left alone, a child of width 100 would be 0.3 × 400 + 100 = 220 wide.
        for (size_t i = 0; i < c.sizes.size(); ++i)
            children.push_back(&Element(group, "child " + std::to_string(i), {{0.3f, 0.3f}, {0.6f, 0.9f}, {0.2f, 0.7f}, {33, -7}, c.sizes[i]}));
        // An inactive child must take no room. If its 500 × 500 were counted, the centred and
        // lower-right cases would shift.
        Element(group, "hidden", Centered({500, 500})).SetActive(false);
        canvas.GetComponent<Canvas>()->UpdateLayout();
        for (size_t i = 0; i < children.size(); ++i) {
            const Rect r = ScreenRect(*children[i]);
            EXPECT_NEAR(r.x - origin.x, c.expected[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(r.y - origin.y, c.expected[i].y, 0.01f) << "child " << i;
            EXPECT_NEAR(r.width, c.expected[i].width, 0.01f) << "child " << i;
            EXPECT_NEAR(r.height, c.expected[i].height, 0.01f) << "child " << i;
        }
        runtime.DestroyImmediate(canvas);
    }
}

TEST_F(CanvasLayoutTest, AFitterGrowsItsElementToTheLayoutFromThePivot) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& list = Element(canvas, "list", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10}});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.padding = {0, 0, 5, 5};
    list.AddComponent<ContentSizeFitter>().verticalFit = true;
    for (int i = 0; i < 3; ++i) Element(list, "row", Centered({200, 100}));
    canvas.GetComponent<Canvas>()->UpdateLayout();
    // Three rows of 100, two gaps of 10 and padding of 5 + 5 make 330. The pivot is on the top
    // edge, so the element grows downwards from 0, and its width still comes from the stretched
    // anchors.
    EXPECT_EQ(ScreenRect(list), (Rect{0, 0, 1080, 330}));
}

class TextTest : public CanvasLayoutTest {
protected:
    // Bounds of the pixels inside an area that differ from the background, and how many there are.
    Rect Drawn(Rect area, int& count) const {
        // Starting values beyond any pixel, so the first one found sets all four bounds. Both ends
        // are inclusive, hence the + 1 below: columns 170 to 179 are 10 wide.
        int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
        count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                if (Near(At(x, y), Background)) continue;
                ++count;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        // With nothing drawn the bounds still hold their starting values, which make no meaningful
        // rectangle.
        if (count == 0) return {};
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
    }
};

TEST_F(TextTest, WrappedTextDrawsInsideItsRectAtItsAlignment) {
    struct Case {
        TextAnchor alignment;
        bool left, top;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, true, true}, {TextAnchor::LowerRight, false, false}};
    SetScreen(540, 960);  // half the reference: 40 units draw 20 pixels high
    // The label's 400 × 300 units at half scale, centred: (540 − 200) / 2 = 170 and (960 − 150) /
    // 2 = 405.
    const Rect box{170, 405, 200, 150};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        SceneObject& canvas = MakeCanvas();
        Text& text = Element(canvas, "label", Centered({400, 300})).AddComponent<Text>();
        text.text = "Pour the tea into the cup without spilling a drop";
        text.fontSize = 40;
        text.alignment = c.alignment;
        render.DrawNow();
        int inside = 0, all = 0;
        const Rect drawn = Drawn(box, inside);
        // Only the count matters here. If the whole screen holds as many drawn pixels as the box,
        // none lie outside it.
        Drawn({0, 0, 540, 960}, all);
        EXPECT_GT(inside, 100);
        EXPECT_EQ(all, inside) << "text drawn outside its rect";
        // One line is about 20 pixels high, so more than 40 takes several lines.
        EXPECT_GT(drawn.height, 40) << "a long line wraps";
        const float leftGap = drawn.x - box.x, rightGap = box.x + box.width - (drawn.x + drawn.width);
        const float topGap = drawn.y - box.y, bottomGap = box.y + box.height - (drawn.y + drawn.height);
        EXPECT_LT(c.left ? leftGap : rightGap, 5);
        EXPECT_LT(c.top ? topGap : bottomGap, 8);
        // The gap on the far side shows that the text is pushed to one end and not centred. It is
        // checked only vertically, since wrapped lines can come close to both sides.
        EXPECT_GT(c.top ? bottomGap : topGap, 30);
        runtime.DestroyImmediate(canvas);
    }
}

class ImageTest : public CanvasLayoutTest {
protected:
    testsupport::TempDir dir;

    // A picture twice as wide as high, so its shape differs from the square rect it is drawn into
    // below. The file lasts as long as the fixture's directory, which outlives the drawing.
    Asset<Sprite> WideRedSvg() {
        const auto file = dir.path() / "wide.svg";
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                            << R"(<rect width="200" height="100" fill="#ff0000"/></svg>)";
        auto sprite = std::make_shared<Sprite>();
        sprite->file = file;
        return {"wide.svg", sprite};
    }
};

TEST_F(ImageTest, NativeSizeIsThePicturesPixelSize) {
    Image& image = Box(MakeCanvas(), "picture", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color::White());
    image.sprite = WideRedSvg();
    // The anchors start out stretched over the canvas, where a sizeDelta of 200 × 100 would be
    // added to the canvas size. They have to meet in one point for it to be the size itself.
    image.SetNativeSize();
    const RectTransform& rect = *image.GetComponent<RectTransform>();
    EXPECT_EQ(rect.sizeDelta, (Vec2{200, 100}));
    EXPECT_EQ(rect.anchorMax, rect.anchorMin);
}

TEST_F(ImageTest, PreserveAspectAndFillDrawOnlyPartOfTheRect) {
    Image& image = Box(MakeCanvas(), "picture", Centered({400, 400}), Color::White());
    image.sprite = WideRedSvg();
    image.preserveAspect = true;  // 400 × 200, centred: rows 860..1060
    image.type = Image::Type::Filled;
    image.fillAmount = 0.5f;      // columns 340..540
    render.DrawNow();
    const Color red{1, 0, 0, 1};
    // The probes sit 10 pixels to either side of the edges: two inside the filled half, one past
    // its right end at 540, and one each above and below the fitted picture.
    EXPECT_TRUE(Near(At(350, 960), red));
    EXPECT_TRUE(Near(At(530, 870), red));
    EXPECT_TRUE(Near(At(550, 960), Background));
    EXPECT_TRUE(Near(At(350, 850), Background));
    EXPECT_TRUE(Near(At(350, 1070), Background));
}

TEST_F(CanvasLayoutTest, CanvasGroupAlphaFadesEverythingBelowIt) {
    SceneObject& canvas = MakeCanvas();
    Image& panel = Box(canvas, "panel", Centered({200, 200}), Color::White());
    panel.sceneObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Box(panel.sceneObject(), "inner", Centered({50, 50}), {0, 1, 0, 1});
    render.DrawNow();
    EXPECT_TRUE(Near(At(460, 880), {0.5f, 0.5f, 0.5f, 1}));
    // Green at half alpha over the panel's grey 0.5 gives 0.25, 0.75, 0.25. Fading the group as
    // one flattened picture would hide the panel behind the green and give 0, 0.5, 0.
    EXPECT_TRUE(Near(At(540, 960), {0.25f, 0.75f, 0.25f, 1})) << "each graphic fades on its own";
}

}  // namespace
