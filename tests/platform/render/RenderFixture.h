/*
 * Gives drawing tests a small offscreen target, already cleared to opaque black, and helpers that
 * judge the result by reading single pixels back. A test draws through the renderer and then asks
 * for a colour or for a count of changed pixels.
 */
#pragma once
// An offscreen target with a renderer, and pixel checks for the drawing tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/render/Display.h"
#include "platform/render/Renderer2D.h"

namespace rendertest {

// The build defines the macro as the folder with the test pictures.
inline const std::filesystem::path DataDir = PP_RENDER_TEST_DATA;

// Compares all four channels, alpha included. The default allows two steps of 255, about 0.008, so
// that rounding in a blend does not fail a test.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 2.0f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string Describe(engine::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr engine::Color Background{0, 0, 0, 1};

    explicit RenderFixture(int width = 64, int height = 64)
        : display(engine::Display::CreateOffscreen(width, height)), renderer(*display) {
        renderer.Clear(Background);
    }

    engine::Color At(int x, int y) const { return display->ReadPixel(x, y); }
    // A pixel within that tolerance of the background counts as not drawn, so very faint drawing
    // goes unnoticed.
    bool Drawn(int x, int y) const { return !Near(At(x, y), Background); }

    ::testing::AssertionResult ColorAt(int x, int y, engine::Color expected) const {
        const engine::Color actual = At(x, y);
        if (Near(actual, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Describe(actual)
                                             << ", expected " << Describe(expected);
    }

    // How many pixels of one row or one column differ from the background.
    int DrawnInRow(int y) const {
        int count = 0;
        for (int x = 0; x < display->PixelWidth(); ++x) count += Drawn(x, y);
        return count;
    }
    int DrawnInColumn(int x) const {
        int count = 0;
        for (int y = 0; y < display->PixelHeight(); ++y) count += Drawn(x, y);
        return count;
    }

    // Declared before the renderer, which is built from it and must also be destroyed first.
    std::unique_ptr<engine::Display> display;
    engine::Renderer2D renderer;
};

}  // namespace rendertest
