// A canvas copies what did not change from recorded pictures; these check that what it shows is
// always what drawing every graphic afresh would show, before and after a change.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasLayers.h"
#include "platform/ui/Text.h"

using namespace uitest;

namespace {

constexpr int Width = 270, Height = 480;

/// A small screen: a backdrop, a see-through panel with a label and a turned badge over it.
struct Screenful {
    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    Image* badge = nullptr;
    Text* label = nullptr;
};

class CanvasLayersTest : public UiFixture {
protected:
    testsupport::TempDir dir;

    void SetUp() override { SetScreen(Width, Height); }

    // Writes the file anew on each call, which undoes what the "picture replaced" case did to it,
    // so Build() starts from the same badge each time. The temporary stream closes at the end of
    // its statement, before the sprite naming the file is returned.
    Asset<Sprite> Badge() {
        const auto file = dir.path() / "badge.svg";
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            << R"(<circle cx="50" cy="50" r="45" fill="#ffcc00" fill-opacity="0.7"/>)"
                            << R"(<rect x="20" y="40" width="60" height="20" fill="#3050ff"/></svg>)";
        auto sprite = std::make_shared<Sprite>();
        sprite->file = file;
        return {"badge.svg", sprite};
    }

    Screenful Build() {
        Screenful s;
        s.canvas = &MakeCanvas();
        // Opaque on the left half only, so pictures hold opaque strips and see-through ones.
        Box(*s.canvas, "Backdrop", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0.5f, 0.8f, 0.95f, 1});
        Image& panel = Box(*s.canvas, "Panel", Centered({800, 900}), {1, 1, 1, 0.5f});
        s.panel = &panel.sceneObject();
        s.label = &Element(*s.panel, "Label", Centered({700, 200}, {0, 250})).AddComponent<Text>();
        s.label->text = "Level 12";
        s.label->fontSize = 90;
        s.label->bold = true;
        s.label->color = {0.1f, 0.2f, 0.5f, 1};
        s.label->alignment = TextAnchor::MiddleCenter;
        s.badge = &Box(*s.panel, "Badge", Centered({400, 400}, {0, -150}), Color::White());
        s.badge->sprite = Badge();
        s.badge->sceneObject().SetLocalRotation(20);
        return s;
    }

    void DrawSettled() {  // later frames copy every unchanged graphic from a picture
        for (int i = 0; i < CanvasLayers::SettleFrames + 2; ++i) render.DrawNow();
    }

    // Takes every second pixel of every second row, 135 × 240 = 32,400 samples, in a fixed order,
    // so index i is the same spot on the screen in each result.
    std::vector<Color> Pixels() const {
        std::vector<Color> pixels;
        for (int y = 0; y < Height; y += 2)
            for (int x = 0; x < Width; x += 2) pixels.push_back(At(x, y));
        return pixels;
    }

    // Indexes b by the length of a, so both must come from Pixels() at the same screen size. The
    // tolerance, four steps of an 8-bit channel, leaves room for small rounding differences.
    static int Differing(const std::vector<Color>& a, const std::vector<Color>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i) count += !Near(a[i], b[i], 4.0f / 255);
        return count;
    }
};

TEST_F(CanvasLayersTest, SettledFramesLookLikeTheFirstOne) {
    Build();
    render.DrawNow();
    const std::vector<Color> first = Pixels();
    DrawSettled();
    EXPECT_EQ(Differing(Pixels(), first), 0);
}

// The change runs twice, on a settled screen and on a fresh one, so it has to set absolute values
// that end in the same state both times.
struct ChangeCase {
    const char* name;
    std::function<void(Screenful&)> change;
};

TEST_F(CanvasLayersTest, AChangeShowsOnTheVeryNextFrame) {
    const ChangeCase cases[] = {
        {"text", [](Screenful& s) { s.label->text = "Level 13"; }},
        {"colour", [](Screenful& s) { s.label->color = {0.8f, 0.1f, 0.1f, 1}; }},
        {"image hidden", [](Screenful& s) { s.badge->sceneObject().SetActive(false); }},
        {"graphic switched off", [](Screenful& s) { s.badge->SetEnabled(false); }},
        {"turned further", [](Screenful& s) { s.badge->sceneObject().SetLocalRotation(35); }},
        {"moved", [](Screenful& s) { s.panel->GetComponent<RectTransform>()->SetAnchoredPosition({60, -40}); }},
        {"faded by a group", [](Screenful& s) { s.panel->AddComponent<CanvasGroup>().alpha = 0.4f; }},
        {"picture replaced", [this](Screenful& s) {
             std::ofstream(dir.path() / "badge.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                                     << R"(<rect width="100" height="100" fill="#20a040"/></svg>)";
             // The path stays the same while the content changes, so what is held for it must be
             // dropped, and only after the new file is written.
             render.textures().Forget(s.badge->sprite->file);
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screenful cached = Build();
        DrawSettled();
        const std::vector<Color> before = Pixels();
        c.change(cached);
        // A single draw separates the change from the sampling, so a stale picture shows up here
        // instead of being put right by a later frame.
        render.DrawNow();
        const std::vector<Color> shown = Pixels();
        // The settled canvas has to go before the second is built, or both would be on screen and
        // the comparison would cover a mix.
        runtime.DestroyImmediate(*cached.canvas);

        Screenful fresh = Build();  // drawn once: every graphic drawn afresh
        c.change(fresh);
        render.DrawNow();
        // Guards the check below, which a change without any visible effect would pass even if
        // nothing had been redrawn.
        EXPECT_GT(Differing(shown, before), 0) << "the change is visible";
        EXPECT_EQ(Differing(shown, Pixels()), 0);
        runtime.DestroyImmediate(*fresh.canvas);
    }
}

}  // namespace
