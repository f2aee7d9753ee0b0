/*
 * Gives a UI test its own engine without a window: the members construct the runtime, its modules,
 * the display and one event system before a test body starts. Tests then build objects, queue
 * input and run frames themselves, since nothing advances on its own. Pixels are read back from
 * the display after a draw, and element positions are asked from the canvas tree.
 */
#pragma once
// A runtime with input, the user-interface module and an offscreen screen, and builders for
// canvases and elements placed in canvas units.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace uitest {

using namespace engine;

/// Where an element sits in its parent, as a RectTransform holds it.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    // Anchors are fractions of the parent counted from its lower left, so {0, 0.5} to {1, 1} spans
    // the upper half.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    // Added to the span between the anchors: the full size when they coincide, and zero to fill a
    // stretched span exactly.
    Vec2 size{100, 100};
};

inline Placement Centered(Vec2 size, Vec2 position = {0, 0}) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

// Alpha is left out of the comparison. The default allows three steps of an 8-bit channel.
inline bool Near(Color a, Color b, float tolerance = 3.0f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class UiFixture : public ::testing::Test {
protected:
    static constexpr Color Background = Color::Black();

    // Declared first because the initialisers below call it.
    Runtime runtime;
    InputModule& input = runtime.AddModule<InputModule>();
    UiModule& ui = runtime.AddModule<UiModule>();
    RenderModule& render = runtime.AddModule<RenderModule>(Display::CreateOffscreen(1080, 1920));
    EventSystem& events = runtime.CreateObject("EventSystem").AddComponent<EventSystem>();

    void SetScreen(int width, int height) {
        render.display().Resize(width, height);
        render.DrawNow();  // brings the screen facts up to date
    }

    SceneObject& MakeCanvas(float match = 0) {
        SceneObject& object = runtime.CreateObject("Canvas");
        object.AddComponent<Canvas>();
        object.AddComponent<CanvasScaler>().matchWidthOrHeight = match;
        return object;
    }

    SceneObject& Element(SceneObject& parent, std::string name, const Placement& p) {
        SceneObject& object = runtime.CreateObject(std::move(name), &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = p.anchorMin;
        rect.anchorMax = p.anchorMax;
        rect.pivot = p.pivot;
        rect.sizeDelta = p.size;
        // Last, when the anchors and pivot it is measured from are in place.
        rect.SetAnchoredPosition(p.position);
        return object;
    }

    Image& Box(SceneObject& parent, std::string name, const Placement& p, Color color) {
        Image& image = Element(parent, std::move(name), p).AddComponent<Image>();
        image.color = color;
        return image;
    }

    static Rect ScreenRect(const SceneObject& object) {
        std::optional<UiFrame> frame = CanvasTree::FrameOf(object);
        EXPECT_TRUE(frame.has_value()) << object.name() << " is not under a canvas";
        // The expectation does not stop the test, so a missing frame gives an empty rectangle
        // instead of being read.
        return frame ? frame->ScreenBounds() : Rect{};
    }

    Color At(int x, int y) const { return render.display().ReadPixel(x, y); }

    ScriptedInput& Script() {
        auto script = std::make_unique<ScriptedInput>();
        // Taken before the module becomes the owner, so that steps can still be chained onto the
        // script.
        ScriptedInput& ref = *script;
        input.AddSource(std::move(script));
        return ref;
    }

    void PointTo(Vec2 pixel) {
        input.Push({InputEvent::Kind::Move, 0, pixel});
        runtime.Step();
    }
};

}  // namespace uitest
