/*
 * Drives the UI event system with scripted pointer input and checks what is hit, which controls
 * react and how they look afterwards. Tests build a canvas, queue a gesture and then run a counted
 * number of frames, because a script plays out as frames pass. Positions for scripts and hit tests
 * are screen pixels with y growing downwards, while element offsets are canvas units with y
 * growing upwards. At this screen size a unit is one pixel, so hit areas can be worked out by
 * hand.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {

constexpr Vec2 Middle{540, 960};

class EventSystemTest : public UiFixture {
protected:
    // The listener holds clicks by reference, so the counter must live as long as the button can
    // still be pressed. Box gives the object the Image that serves both as hit target and as the
    // graphic to tint.
    Button& MakeButton(SceneObject& parent, std::string name, const Placement& p, int& clicks) {
        Button& button = Box(parent, std::move(name), p, Color::White()).sceneObject().AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // RaycastAll lists the topmost hit first; an empty name means that nothing was hit.
    std::string TopHit(Vec2 pixel) {
        const std::vector<RaycastResult> hits = events.RaycastAll(pixel);
        return hits.empty() ? "" : hits.front().object->name();
    }
};

// The panel covers x 390..690 and y 810..1110 and lies above "below" as the later sibling. Its
// child, offset by (100, 100), is centred at pixel (640, 860). A group that blocks nothing lets
// hits through its whole subtree, whereas clearing raycastTarget affects the panel alone and
// leaves the child hittable.
TEST_F(EventSystemTest, HitsLandOnTheTopmostTargetUnlessItsGroupOrItselfLetsThemThrough) {
    struct Case {
        const char* name;
        bool groupBlocks;
        bool panelIsTarget;
        const char* atMiddle;
        const char* atPanelChild;
    };
    const Case cases[] = {
        {"group blocks", true, true, "panel", "panel child"},
        {"group lets hits through", false, true, "below", "below"},
        {"panel is no raycast target", true, false, "below", "panel child"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& canvas = MakeCanvas();
        Box(canvas, "below", Centered({400, 400}), Color::White());
        Image& panel = Box(canvas, "panel", Centered({300, 300}), Color::White());
        panel.raycastTarget = c.panelIsTarget;
        panel.sceneObject().AddComponent<CanvasGroup>().blocksRaycasts = c.groupBlocks;
        Box(panel.sceneObject(), "panel child", Centered({50, 50}, {100, 100}), Color::White());
        EXPECT_EQ(TopHit(Middle), c.atMiddle);
        EXPECT_EQ(TopHit({640, 860}), c.atPanelChild);
        runtime.DestroyImmediate(canvas);
    }
}

// The front canvas is created first, so its sorting order has to win over creation order. The
// canvas behind is still listed, which makes two hits.
TEST_F(EventSystemTest, TheCanvasWithTheHigherSortingOrderIsHitFirst) {
    SceneObject& front = MakeCanvas();
    front.GetComponent<Canvas>()->sortingOrder = 5;
    Box(front, "front", Centered({100, 100}), Color::White());
    Box(MakeCanvas(), "back", Centered({100, 100}), Color::White());
    EXPECT_EQ(TopHit(Middle), "front");
    EXPECT_EQ(events.RaycastAll(Middle).size(), 2u);
}

TEST_F(EventSystemTest, ThePointerIsOverUiOnlyAboveARaycastTarget) {
    int clicks = 0;
    Button& button = MakeButton(MakeCanvas(), "button", Centered({300, 150}), clicks);
    PointTo(Middle);
    EXPECT_TRUE(events.IsPointerOverUI());
    PointTo({20, 20});
    EXPECT_FALSE(events.IsPointerOverUI());
    PointTo(Middle);
    // No frame runs between this and the check, so the answer must come from the objects as they
    // are now, not from the last pointer move.
    button.sceneObject().SetActive(false);
    EXPECT_FALSE(events.IsPointerOverUI());
}

// The button covers x 390..690 and y 885..1035, so (570, 980) is inside it and (540, 300) is not.
// Being interactable takes both the button's own flag and that of the group above it.
TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
    struct Case {
        const char* name;
        Vec2 from, to;
        bool interactable, groupInteractable;
        int clicks;
    };
    const Case cases[] = {
        {"press and release inside", Middle, Middle + Vec2{30, 20}, true, true, 1},
        {"released outside", Middle, {540, 300}, true, true, 0},
        {"pressed outside, released inside", {540, 300}, Middle, true, true, 0},
        {"not interactable", Middle, Middle, false, true, 0},
        {"in a group that is not interactable", Middle, Middle, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& canvas = MakeCanvas();
        canvas.AddComponent<CanvasGroup>().interactable = c.groupInteractable;
        int clicks = 0;
        MakeButton(canvas, "button", Centered({300, 150}), clicks).interactable = c.interactable;
        // The press, four frames of moving and the release fit into the eight frames run next.
        Script().Press(c.from).MoveTo(c.to, 4).Release();
        runtime.RunFrames(8);
        EXPECT_EQ(clicks, c.clicks);
        runtime.DestroyImmediate(canvas);
    }
}

TEST_F(EventSystemTest, AButtonShowsItsStateThroughItsGraphicsTint) {
    int clicks = 0;
    Button& button = MakeButton(MakeCanvas(), "button", Centered({300, 150}), clicks);
    const Graphic& graphic = *button.GetComponent<Graphic>();
    // Two frames in, the pointer is still held down; three more cover the release.
    Script().Press(Middle).Wait(2).Release();
    runtime.RunFrames(2);
    EXPECT_EQ(button.state(), Selectable::State::Pressed);
    EXPECT_EQ(graphic.stateTint(), button.colors.pressedColor);
    runtime.RunFrames(3);
    EXPECT_EQ(button.state(), Selectable::State::Normal);
    button.interactable = false;
    runtime.Step();
    EXPECT_EQ(graphic.stateTint(), button.colors.disabledColor);
}

TEST_F(EventSystemTest, ATintIsWorkedOutAgainOnlyWhenTheStateChanges) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "button", Centered({300, 150}), clicks);
    Graphic& graphic = *button.GetComponent<Graphic>();
    runtime.RunFrames(2);
    const Color marked{0.1f, 0.2f, 0.3f, 1};
    // Planted by hand as a marker: were the tint applied anew in each frame, it would be
    // overwritten within the two frames that follow.
    graphic.SetStateTint(marked);
    runtime.RunFrames(2);
    EXPECT_EQ(graphic.stateTint(), marked) << "the same state tints nothing again";
    // The button's own flag stays set; the group alone moves it to disabled and back.
    canvas.AddComponent<CanvasGroup>().interactable = false;
    runtime.Step();
    EXPECT_EQ(graphic.stateTint(), button.colors.disabledColor);
    canvas.GetComponent<CanvasGroup>()->interactable = true;
    runtime.Step();
    EXPECT_EQ(graphic.stateTint(), button.colors.normalColor);
}

// Hit tests run between the changes with no frame in between, so a canvas list remembered from an
// earlier test would give a stale answer. Creating, disabling, deactivating and destroying a
// canvas must each show at once.
TEST_F(EventSystemTest, CanvasesThatComeGoOrSwitchAfterAHitTestAreHitAsTheyAreNow) {
    Box(MakeCanvas(), "back", Centered({100, 100}), Color::White());
    EXPECT_EQ(TopHit(Middle), "back");
    SceneObject& front = MakeCanvas();
    front.GetComponent<Canvas>()->sortingOrder = 5;
    Box(front, "front", Centered({100, 100}), Color::White());
    EXPECT_EQ(TopHit(Middle), "front");
    front.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(TopHit(Middle), "back");
    front.GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(TopHit(Middle), "front");
    front.SetActive(false);
    EXPECT_EQ(TopHit(Middle), "back");
    front.SetActive(true);
    runtime.DestroyImmediate(front);
    EXPECT_EQ(TopHit(Middle), "back");
}

// Ten rows of 150 make 1500 units of content behind a 600 high viewport, which leaves 900 to
// scroll. Members are initialised in the order written, and the list needs the canvas just as the
// content needs the list.
class ScrollListTest : public EventSystemTest {
protected:
    static constexpr int Rows = 10;
    static constexpr float RowHeight = 150;  // the viewport, 600 high, spans y 660..1260 on screen

    SceneObject& canvas = MakeCanvas();
    ScrollList& list = Box(canvas, "list", Centered({600, 600}), {0.3f, 0.3f, 0.3f, 1}).sceneObject().AddComponent<ScrollList>();
    // Anchored and pivoted at the viewport's top edge, the content grows downwards from there. Its
    // height starts at zero and comes from the ContentSizeFitter added in SetUp.
    RectTransform& content =
        *Element(list.sceneObject(), "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}).GetComponent<RectTransform>();
    int clicks[Rows] = {};

    void SetUp() override {
        list.content = content;
        content.sceneObject().AddComponent<VerticalLayoutGroup>();
        content.sceneObject().AddComponent<ContentSizeFitter>().verticalFit = true;
        for (int i = 0; i < Rows; ++i) {
            Button& row = MakeButton(content.sceneObject(), "row " + std::to_string(i), Centered({600, RowHeight}), clicks[i]);
            row.GetComponent<Image>()->color = i % 2 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
        }
        // One frame lets the layout place the rows before a test presses on them.
        runtime.Step();
    }

    int TotalClicks() const {
        int total = 0;
        for (int c : clicks) total += c;
        return total;
    }
    // Zero at the top, positive when scrolled down, negative when pulled below the top.
    float ContentY() const { return content.anchoredPosition().y; }
};

TEST_F(ScrollListTest, ADragBeyondTheThresholdScrollsAndClicksNothing) {
    // The pointer goes up 300 pixels in ten frames. At least 250 must arrive at the content, which
    // leaves room for what the drag threshold takes up.
    Script().Press({540, 1100}).MoveTo({540, 800}, 10).Release();
    runtime.RunFrames(12);
    EXPECT_GE(ContentY(), 250);
    EXPECT_EQ(TotalClicks(), 0);
    EXPECT_FALSE(list.dragging());
    EXPECT_GT(list.velocity(), 0) << "it keeps moving after the release";
    runtime.RunFrames(600);
    EXPECT_EQ(list.velocity(), 0);
    EXPECT_GE(ContentY(), 0);
    EXPECT_LE(ContentY(), Rows * RowHeight - 600 + 0.5f);
}

TEST_F(ScrollListTest, ATapThatMovesLessThanTheThresholdStillClicksTheRowUnderIt) {
    // Row 0 spans y 660..810, so 735 is its middle. Moving 6 pixels both ways is about 8.5 in
    // distance, short of the default threshold of 10.
    Script().Press({540, 735}).MoveTo({546, 741}, 2).Release();
    runtime.RunFrames(5);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(TotalClicks(), 1);
    EXPECT_EQ(ContentY(), 0);
}

TEST_F(ScrollListTest, PulledPastTheTopTheContentStretchesOrStopsAndEndsInside) {
    struct Case {
        ScrollList::MovementType movement;
        bool stretches;
    };
    for (const Case c : {Case{ScrollList::MovementType::Elastic, true}, Case{ScrollList::MovementType::Clamped, false}}) {
        SCOPED_TRACE(c.stretches ? "elastic" : "clamped");
        list.movementType = c.movement;
        content.SetAnchoredPosition({0, 0});
        // After 11 frames the pointer has covered its 300 pixels and is still held because of the
        // wait, so the stretch is measured before the release lets it spring back.
        Script().Press({540, 800}).MoveTo({540, 1100}, 10).Wait(1).Release();
        runtime.RunFrames(11);
        if (c.stretches) {
            EXPECT_LT(ContentY(), -50);
            EXPECT_GT(ContentY(), -270) << "it follows less than the pointer";
        } else {
            EXPECT_NEAR(ContentY(), 0, 1e-3f);
        }
        runtime.RunFrames(120);
        EXPECT_NEAR(ContentY(), 0, 1);
    }
}

TEST_F(ScrollListTest, TheViewportClipsDrawingAndHits) {
    // Pixels come from the last drawn picture, so one is drawn first. Row 3 ends at 660 + 4 * 150
    // = 1260, the viewport's lower edge.
    render.DrawNow();
    EXPECT_TRUE(Near(At(540, 1255), {0, 1, 0, 1}));  // row 3, inside
    EXPECT_TRUE(Near(At(540, 1265), Background));     // row 4, clipped away
    EXPECT_EQ(TopHit({540, 1255}), "row 3");
    EXPECT_EQ(TopHit({540, 1265}), "");
}

TEST_F(EventSystemTest, ATapFlipsAToggleAndItsCheckMark) {
    SceneObject& canvas = MakeCanvas();
    Toggle& toggle = Box(canvas, "toggle", Centered({100, 100}), Color::White()).sceneObject().AddComponent<Toggle>();
    Image& check = Box(toggle.sceneObject(), "check", Centered({60, 60}), {0, 0, 0, 1});
    // The mark lies over the toggle's middle; as a target it would be hit instead.
    check.raycastTarget = false;
    toggle.graphic = check;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Script().Tap(Middle).Wait(1).Tap(Middle);
    // The toggle starts on. Two frames hold the first tap, which turns it off; the next three hold
    // the wait and the second tap.
    runtime.RunFrames(2);
    EXPECT_FALSE(toggle.isOn);
    EXPECT_FALSE(check.enabled());
    runtime.RunFrames(3);
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(check.enabled());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(EventSystemTest, ASliderFollowsThePointerFromThePressWithoutAThreshold) {
    SceneObject& canvas = MakeCanvas();
    Slider& slider = Box(canvas, "slider", Centered({400, 40}), Color::White()).sceneObject().AddComponent<Slider>();
    slider.fillRect = Element(slider.sceneObject(), "fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}).GetComponent<RectTransform>();
    slider.handleRect = Element(slider.sceneObject(), "handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}}).GetComponent<RectTransform>();
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans x 340..740, so the press at 440 gives 100 / 400 = 0.25 and 445 gives 105 /
    // 400 = 0.2625, although 5 pixels would not pass a drag threshold of 10. The last move takes
    // two frames and so adds two values, ending at 300 / 400 = 0.75; the release adds none.
    Script().Press({440, 960}).MoveTo({445, 960}, 1).MoveTo({640, 960}, 2).Release();
    runtime.RunFrames(5);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.2625f);
    EXPECT_FLOAT_EQ(values[3], 0.75f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.75f);
}

}  // namespace
