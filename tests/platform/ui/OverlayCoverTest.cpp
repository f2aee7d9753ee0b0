// What the overlays paint opaque over a frame hides what lies under it: a world drawable wholly
// under a settled canvas's opaque picture is not drawn, and shows again the frame it is uncovered.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderable.h"
#include "platform/ui/CanvasLayers.h"

using namespace uitest;

namespace {

/// A world drawable that says where it draws and counts its drawing.
class Probe final : public Renderable {
public:
    Rect bounds;
    int draws = 0;
    void Draw(RenderContext&) override { ++draws; }
    std::optional<Rect> PixelBounds(const RenderContext&) const override { return bounds; }
};

class OverlayCoverTest : public UiFixture {
protected:
    void SetUp() override {
        SetScreen(270, 480);
        runtime.CreateObject("Camera").AddComponent<Camera>();
    }
    Probe& MakeProbe(Rect bounds) {
        Probe& probe = runtime.CreateObject("Probe").AddComponent<Probe>();
        probe.bounds = bounds;
        return probe;
    }
    void DrawSettled() {  // the canvas's unchanged graphics are copied from a picture from here on
        for (int i = 0; i < CanvasLayers::SettleFrames + 2; ++i) render.DrawNow();
    }
};

TEST_F(OverlayCoverTest, AWorldDrawableWhollyUnderAnOpaquePictureIsNotDrawn) {
    SceneObject& canvas = MakeCanvas();
    // The top half of the screen, opaque.
    Image& box = Box(canvas, "Box", {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0.2f, 0.4f, 0.9f, 1});
    Probe& under = MakeProbe({40, 40, 100, 100});
    Probe& across = MakeProbe({40, 200, 100, 100});  // reaches below the box
    DrawSettled();
    const int underBefore = under.draws, acrossBefore = across.draws;
    render.DrawNow();
    EXPECT_EQ(under.draws, underBefore);
    EXPECT_EQ(across.draws, acrossBefore + 1);

    box.sceneObject().SetActive(false);
    render.DrawNow();
    EXPECT_EQ(under.draws, underBefore + 1) << "shown the frame the box goes";
}

TEST_F(OverlayCoverTest, ASeeThroughPictureHidesNothing) {
    SceneObject& canvas = MakeCanvas();
    Box(canvas, "Veil", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0.2f, 0.4f, 0.9f, 0.5f});
    Probe& probe = MakeProbe({40, 40, 100, 100});
    DrawSettled();
    const int before = probe.draws;
    render.DrawNow();
    EXPECT_EQ(probe.draws, before + 1);
}

}  // namespace
