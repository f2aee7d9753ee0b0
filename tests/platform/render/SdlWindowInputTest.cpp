#include "platform/render/SdlWindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowFrontEnd.h"

namespace {

using engine::InputEvent;
using engine::SdlWindowInput;
using engine::Vec2;

using Kind = InputEvent::Kind;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Translation on its own, as on a high-density window of 540 × 960 points and 1080 × 1920 pixels.
class SdlTranslateTest : public ::testing::Test {
protected:
    static constexpr Vec2 PixelsPerPoint{2, 2};
    static constexpr Vec2 Drawable{1080, 1920};

    engine::Runtime runtime;
    engine::RenderModule& render = runtime.AddModule<engine::RenderModule>(engine::Display::CreateOffscreen(1080, 1920));
    SdlWindowInput input{runtime, render};

    std::optional<InputEvent> Translate(const SDL_Event& e) { return input.Translate(e, PixelsPerPoint, Drawable); }
};

void ExpectEvent(const std::optional<InputEvent>& e, Kind kind, int finger, Vec2 position) {
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind, kind);
    EXPECT_EQ(e->fingerId, finger);
    EXPECT_EQ(e->position, position);
}

TEST_F(SdlTranslateTest, MousePointsBecomeDrawablePixels) {
    ExpectEvent(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)), Kind::Press, 0, {200, 400});
    ExpectEvent(Translate(MouseMotion(270, 480)), Kind::Move, 0, {540, 960});
    ExpectEvent(Translate(MouseButton(SDL_MOUSEBUTTONUP, 539, 959)), Kind::Release, 0, {1078, 1918});
}

TEST_F(SdlTranslateTest, PointerPixelsMapThroughTheCameraToTheWorld) {
    auto& camera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 9.6f;
    const Vec2 centre = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480))->position;
    const Vec2 corner = Translate(MouseMotion(0, 0))->position;
    const Vec2 world = camera.ScreenToWorldPoint(centre), worldCorner = camera.ScreenToWorldPoint(corner);
    EXPECT_NEAR(world.x, 0, 1e-4f);
    EXPECT_NEAR(world.y, 0, 1e-4f);
    EXPECT_NEAR(worldCorner.x, -5.4f, 1e-4f);
    EXPECT_NEAR(worldCorner.y, 9.6f, 1e-4f);
}

TEST_F(SdlTranslateTest, FingersAreNormalisedToTheDrawableAndNumberedFromZero) {
    ExpectEvent(Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)), Kind::Press, 0, {540, 480});
    ExpectEvent(Translate(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f)), Kind::Press, 1, {108, 192});
    ExpectEvent(Translate(Finger(SDL_FINGERMOTION, 91, 0.2f, 0.1f)), Kind::Move, 1, {216, 192});
    ExpectEvent(Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f)), Kind::Release, 0, {540, 960});
    // The next finger down takes the freed primary id.
    ExpectEvent(Translate(Finger(SDL_FINGERDOWN, 12, 1, 1)), Kind::Press, 0, {1080, 1920});
}

TEST_F(SdlTranslateTest, EventsThatAreNoPointerContactGiveNothing) {
    struct Case {
        const char* name;
        SDL_Event event;
    };
    const Case cases[] = {
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)},
        {"mouse made up from a touch", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
        {"motion made up from a touch", MouseMotion(1, 1, SDL_TOUCH_MOUSEID)},
        {"touch made up from the mouse", Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
        {"a finger that never went down moves", Finger(SDL_FINGERMOTION, 6, 0.5f, 0.5f)},
        {"a finger that never went down lifts", Finger(SDL_FINGERUP, 6, 0.5f, 0.5f)},
        {"a key", [] {
             SDL_Event e{};
             e.type = SDL_KEYDOWN;
             return e;
         }()},
    };
    for (const Case& c : cases) EXPECT_FALSE(Translate(c.event).has_value()) << c.name;
}

// The whole path through SDL's queue, on a window of the dummy video driver.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        frontEnd.emplace(runtime, true);
    }

    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    engine::Runtime runtime;
    std::optional<engine::WindowFrontEnd> frontEnd;
};

TEST_F(SdlWindowTest, QueuedMouseEventsReachInput) {
    const float scale = frontEnd->render().display().PixelsPerPoint();
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    runtime.Step();
    EXPECT_TRUE(engine::Input::pointerDown());
    EXPECT_EQ(engine::Input::pointerPosition(), (Vec2{10 * scale, 20 * scale}));
    Push(MouseMotion(30, 40));
    Push(MouseButton(SDL_MOUSEBUTTONUP, 30, 40));
    runtime.Step();  // the move, held
    EXPECT_TRUE(engine::Input::pointerHeld());
    EXPECT_EQ(engine::Input::pointerPosition(), (Vec2{30 * scale, 40 * scale}));
    runtime.Step();  // then the release, in a frame of its own
    EXPECT_TRUE(engine::Input::pointerUp());
}

TEST_F(SdlWindowTest, QuitAndWindowCloseAskTheRuntimeToQuit) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(frontEnd->render().display().NativeWindow());
    Push(close);
    runtime.Step();
    EXPECT_TRUE(runtime.quitRequested());

    engine::Runtime second;
    engine::WindowFrontEnd secondFrontEnd(second, true);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    second.Step();
    EXPECT_TRUE(second.quitRequested());
}

TEST_F(SdlWindowTest, ResizingTheWindowUpdatesTheScreenFacts) {
    SDL_SetWindowSize(frontEnd->render().display().NativeWindow(), 300, 500);
    runtime.Step();
    const float scale = frontEnd->render().display().PixelsPerPoint();
    EXPECT_EQ(engine::Screen::width, static_cast<int>(300 * scale));
    EXPECT_EQ(engine::Screen::height, static_cast<int>(500 * scale));
}

TEST_F(SdlWindowTest, AnExistingInputModuleGetsTheWindowSource) {
    engine::Runtime other;
    auto& input = other.AddModule<engine::InputModule>();
    engine::WindowFrontEnd otherFrontEnd(other, true);
    EXPECT_EQ(other.FindModule<engine::InputModule>(), &input);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 3, 4));
    other.Step();
    EXPECT_TRUE(engine::Input::pointerDown());
}

}  // namespace
