/*
 * Sets up a small scene for rendering tests and reads its pixels back. Derived tests spawn
 * components into the runtime, have it draw, and then probe single pixels or count the drawn ones
 * along a row or column. Drawn means differing from the black background, so content of that
 * colour is not counted.
 */
#pragma once
// A runtime drawing into a small offscreen target through a camera at the origin that shows
// 10 pixels per world unit, with pixel checks and sprites from the test art.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RenderFixture.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Sprite.h"

namespace rendertest {

// Fills the sprite in directly rather than through Sprite::Load, so settings beside the art play
// no part and the arguments decide scale and pivot.
inline std::shared_ptr<const engine::Sprite> TestSprite(const std::string& name, float pixelsPerUnit,
                                                        engine::Vec2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<engine::Sprite>(engine::Sprite{DataDir / "art" / name, pixelsPerUnit, pivot});
}

class WorldFixture : public ::testing::Test {
protected:
    static constexpr engine::Color Background{0, 0, 0, 1};

    explicit WorldFixture(int width = 64, int height = 64)
        : render(runtime.AddModule<engine::RenderModule>(engine::Display::CreateOffscreen(width, height))),
          camera(runtime.CreateObject("Camera").AddComponent<engine::Camera>()) {
        // The size is half the view's height: 64 / 20 = 3.2 units, so 6.4 units fill the 64
        // pixels.
        camera.orthographicSize = static_cast<float>(height) / 20;  // 10 pixels per unit
        camera.backgroundColor = Background;
    }

    template <class T>
    T& Spawn(const std::string& name, engine::Vec2 position = {}) {
        engine::SceneObject& object = runtime.CreateObject(name);
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    engine::Color At(int x, int y) { return render.display().ReadPixel(x, y); }
    bool Drawn(int x, int y) { return !Near(At(x, y), Background); }

    ::testing::AssertionResult ColorAt(int x, int y, engine::Color expected) {
        const engine::Color actual = At(x, y);
        if (Near(actual, expected, 3.0f / 255)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Describe(actual)
                                             << ", expected " << Describe(expected);
    }

    int DrawnInColumn(int x) {
        int count = 0;
        for (int y = 0; y < render.display().PixelHeight(); ++y) count += Drawn(x, y);
        return count;
    }
    int DrawnInRow(int y) {
        int count = 0;
        for (int x = 0; x < render.display().PixelWidth(); ++x) count += Drawn(x, y);
        return count;
    }

    // render and camera refer to objects made through runtime, so runtime must stay first: members
    // are initialised in this order and destroyed in reverse.
    engine::Runtime runtime;
    engine::RenderModule& render;
    engine::Camera& camera;
};

}  // namespace rendertest
