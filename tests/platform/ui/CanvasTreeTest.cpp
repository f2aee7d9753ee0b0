/*
 * Checks that a canvas can keep the list of its elements between frames and still answer hit tests
 * as if it had walked its objects afresh. A board of known pixel positions is built, a point is
 * hit-tested, one thing is changed, and the same point is tested again with no draw in between.
 * The walk counter shows whether the kept list was reused or rebuilt, and a separate CanvasTree,
 * which has kept nothing, supplies the values to compare with. Positions, turns, scales, sizes and
 * fading must show without a new walk, while changes to which objects or components take part cost
 * exactly one.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {

// A canvas without a scaler, so canvas units are pixels about the screen's centre (540, 960), y up.
struct Board {
    SceneObject* canvas;
    SceneObject* panel;   // x 240..840, y 260..860 on screen, under a canvas group at half alpha
    CanvasGroup* group;
    SceneObject* bar;     // in the panel: x 390..690, y 530..590
    SceneObject* rows[3]; // rows of 80 down from y 1060, in a column that fits them
    SceneObject* content; // of a scroll list whose window spans y 1560..1760; items of 100 from its top
};

class CanvasTreeTest : public UiFixture {
protected:
    TweenManager& tweens = runtime.AddModule<TweenManager>();

    // Siblings made later lie on top, so the white back comes first and is hit only where nothing
    // else covers the point.
    Board MakeBoard() {
        Board b{};
        b.canvas = &runtime.CreateObject("Canvas");
        b.canvas->AddComponent<Canvas>();
        Box(*b.canvas, "back", Centered({1000, 1800}), Color::White());
        b.panel = &Box(*b.canvas, "panel", Centered({600, 600}, {0, 400}), Color::White()).sceneObject();
        b.group = &b.panel->AddComponent<CanvasGroup>();
        b.group->alpha = 0.5f;
        b.bar = &Box(*b.panel, "bar", Centered({300, 60}), Color::White()).sceneObject();
        SceneObject& column = Box(*b.canvas, "column", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, -100}, {200, 10}}, Color::White()).sceneObject();
        column.AddComponent<VerticalLayoutGroup>();
        column.AddComponent<ContentSizeFitter>().verticalFit = true;
        for (int i = 0; i < 3; ++i) b.rows[i] = &Box(column, "row " + std::to_string(i), Centered({200, 80}), Color::White()).sceneObject();
        SceneObject& window = Box(*b.canvas, "window", Centered({300, 200}, {0, -700}), Color::White()).sceneObject();
        // Hangs from the middle of the window's top edge. At 600 high in a window of 200 it has
        // 400 to scroll, which covers the offsets of 100 and 250 used below.
        const Placement top{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 600}};
        b.content = &Element(window, "content", top);
        window.AddComponent<ScrollList>().content = b.content->GetComponent<RectTransform>();
        for (int i = 0; i < 2; ++i) {
            Placement item = top;
            // y counts upwards, so the second item goes to −100, directly below the first: on
            // screen they span 1560..1660 and 1660..1760.
            item.position.y = -100.0f * static_cast<float>(i);
            item.size.y = 100;
            Box(*b.content, "item " + std::to_string(i), item, Color::White());
        }
        return b;
    }

    // The first hit is the topmost one; an empty string means that nothing was hit.
    std::string TopHit(Vec2 pixel) {
        const std::vector<RaycastResult> hits = events.RaycastAll(pixel);
        return hits.empty() ? "" : hits.front().object->name();
    }

    // What the canvas keeps must be what a walk from scratch finds, element by element.
    static void ExpectAsWalkedAfresh(Canvas& canvas) {
        // Held by value, so the second walk below cannot alter what it is compared with.
        const std::vector<UiNode> kept = canvas.UpdateLayout();
        CanvasTree fresh;
        const std::vector<UiNode>& walked = fresh.Update(canvas);
        // Stops this helper when the lengths differ, as the loop would otherwise index past the
        // shorter list.
        ASSERT_EQ(kept.size(), walked.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            SCOPED_TRACE(walked[i].object->name());
            EXPECT_EQ(kept[i].object, walked[i].object);
            const Affine2 &a = kept[i].frame.toScreen, &b = walked[i].frame.toScreen;
            // Compared exactly, without a tolerance: a kept frame must come from the same
            // arithmetic as a fresh one, not from small steps added up.
            EXPECT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty);
            EXPECT_EQ(kept[i].frame.rect, walked[i].frame.rect);
            EXPECT_EQ(kept[i].alpha, walked[i].alpha);
            EXPECT_EQ(kept[i].blocksRaycasts, walked[i].blocksRaycasts);
            EXPECT_EQ(kept[i].clip, walked[i].clip);
        }
    }
};

TEST_F(CanvasTreeTest, TheNextHitTestAfterAChangeFindsWhatAFreshWalkFinds) {
    struct Case {
        const char* name;
        std::function<void(Board&)> change;
        Vec2 probe;
        const char* before;
        const char* after;
        bool shapeChanged;  // whether the canvas's objects must be walked again
    };
    auto rect = [](SceneObject* o) { return o->GetComponent<RectTransform>(); };
    const Case cases[] = {
        {"moved by a RectTransform write", [&](Board& b) { rect(b.bar)->SetAnchoredPosition({200, 0}); },
         {800, 560}, "panel", "bar", false},
        {"moved by a tween", [this](Board& b) {
             // A quarter of a second is 15 frames at 1/60 s, so 30 frames see the move through.
             // The bar then spans x 190..490 and covers the probe at 280.
             Tweens::LocalMove(b.bar, {-200, 0, 0}, 0.25f);
             runtime.RunFrames(30);
         }, {280, 560}, "panel", "bar", false},
        {"turned", [](Board& b) { b.bar->SetLocalRotation(90); }, {540, 420}, "panel", "bar", false},
        {"scaled", [](Board& b) { b.bar->SetLocalScale({2, 2, 1}); }, {820, 560}, "panel", "bar", false},
        {"an ancestor switched off", [](Board& b) { b.panel->SetActive(false); }, {540, 560}, "bar", "back", true},
        {"its canvas group stops blocking hits", [](Board& b) { b.group->blocksRaycasts = false; },
         {540, 560}, "bar", "back", false},
        {"its canvas group fades", [](Board& b) { b.group->alpha = 0.25f; }, {540, 560}, "bar", "bar", false},
        {"its canvas group switched off", [](Board& b) { b.group->SetEnabled(false); },
         {540, 560}, "bar", "bar", true},
        {"a canvas group added that lets hits through", [](Board& b) {
             b.bar->AddComponent<CanvasGroup>().blocksRaycasts = false;
         }, {540, 560}, "bar", "panel", true},
        {"a child added", [this](Board& b) {
             Box(*b.panel, "new", Centered({100, 100}, {250, 0}), Color::White());
         }, {790, 560}, "panel", "new", true},
        {"a child removed", [this](Board& b) { runtime.Destroy(*b.bar); }, {540, 560}, "bar", "panel", true},
        {"a child moved to another parent", [](Board& b) { b.bar->SetParent(b.canvas, false); },
         {540, 960}, "back", "bar", true},
        {"a layout group closes up after a row is switched off", [](Board& b) { b.rows[0]->SetActive(false); },
         {540, 1100}, "row 0", "row 1", true},
        {"a fitter grows its element after a row grows", [&](Board& b) { rect(b.rows[1])->sizeDelta = {200, 200}; },
         {540, 1380}, "back", "row 2", false},
        {"a scroll list scrolled", [&](Board& b) { rect(b.content)->SetAnchoredPosition({0, 100}); },
         {540, 1600}, "item 0", "item 1", false},
        {"a scroll list's item scrolled out of its window", [&](Board& b) {
             rect(b.content)->SetAnchoredPosition({0, 250});
         }, {540, 1570}, "item 0", "window", false},
        {"the screen resized", [this](Board&) { SetScreen(1080, 2340); }, {540, 770}, "panel", "bar", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The positions noted in Board hold for this size, and the resize case changes it.
        SetScreen(1080, 1920);
        Board board = MakeBoard();
        Canvas& canvas = *board.canvas->GetComponent<Canvas>();
        // Besides checking the start, this hit test makes the canvas do its first walk, so it has
        // to come before the counter is read.
        EXPECT_EQ(TopHit(c.probe), c.before);
        const uint64_t walks = canvas.tree().walks();
        c.change(board);
        EXPECT_EQ(TopHit(c.probe), c.after);
        // Read before ExpectAsWalkedAfresh, so the difference covers just the change and the one
        // hit test after it, including any frames the change itself ran.
        EXPECT_EQ(canvas.tree().walks() - walks, c.shapeChanged ? 1u : 0u);
        ExpectAsWalkedAfresh(canvas);
        // A board left behind would still be hit at the next case's probe.
        runtime.DestroyImmediate(*board.canvas);
    }
}

TEST_F(CanvasTreeTest, HitTestsAndDrawingShareOneWalkUntilTheShapeChanges) {
    Board board = MakeBoard();
    Canvas& canvas = *board.canvas->GetComponent<Canvas>();
    // Lasts longer than the 30 frames below, so the bar's transform keeps changing through all of
    // them. It turns about its centre at (540, 560), which stays covered.
    Tweens::LocalRotate(board.bar, 180, 1.0f);
    EXPECT_EQ(TopHit({540, 560}), "bar");
    const uint64_t walks = canvas.tree().walks();
    // Several hit tests a frame, with the bar turning between frames, must all be served from the
    // list walked above.
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step();
        events.IsPointerOverUI();
        TopHit({540, 560});
        TopHit({540, 1100});
    }
    render.DrawNow();
    EXPECT_EQ(canvas.tree().walks(), walks);
    // Switching a row off does change the shape. The first hit test after it pays for the walk and
    // the second reuses it, hence one more and not two.
    board.rows[2]->SetActive(false);
    TopHit({540, 560});
    TopHit({540, 1100});
    EXPECT_EQ(canvas.tree().walks(), walks + 1);
}

}  // namespace
