/*
 * Checks the route from raw SDL events to pointer input in the picture's own pixels. Letterbox is
 * tested first as plain arithmetic. SdlWindowInput::Translate then gets hand-built events together
 * with a fixed mapping, so it needs no window; it remembers contacts between calls, which makes
 * the order of events within a test matter. The last group pushes events into SDL's queue and
 * calls Runtime::Step, which brings them through WindowFrontEnd to the static Input and Screen
 * state that the assertions read.
 */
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

// Mouse coordinates are in window points, as SDL reports them, not in picture pixels. The default
// `which` stands for a real mouse; passing SDL_TOUCH_MOUSEID makes an event that SDL derived from
// a touch.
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

using engine::Letterbox;

// The mapping from window points to the picture's pixels, for the shapes a player's window takes.
TEST(LetterboxTest, WindowPointsFindThePicturesPixel) {
    struct Case {
        const char* name;
        // The picture's size, the drawable's size in pixels and the window's size in points.
        // Output and window differ on a high-density display, and the point is given in window
        // units.
        Vec2 logical, output, window;
        Vec2 point;
        // Empty where the point falls in a bar, since no pixel of the picture lies there.
        std::optional<Vec2> pixel;
    };
    // For 700x1000 the scale is the smaller of 700/1080 and 1000/1920, about 0.5208. The picture
    // is then 562.5 wide with a 68.75 bar on each side, so x = 350 gives (350 - 68.75) / 0.5208 =
    // 540. For 500x1500 the width decides instead, and the bars above and below are about 305.6
    // high.
    const Case cases[] = {
        {"540x960 window, 1080x1920 picture", {1080, 1920}, {540, 960}, {540, 960}, {270, 480}, Vec2{540, 960}},
        {"540x960 window, near its corner", {1080, 1920}, {540, 960}, {540, 960}, {100, 200}, Vec2{200, 400}},
        {"1080x1920 window", {1080, 1920}, {1080, 1920}, {1080, 1920}, {100, 200}, Vec2{100, 200}},
        {"high density: 540x960 points of 1080x1920 pixels", {1080, 1920}, {1080, 1920}, {540, 960}, {100, 200},
         Vec2{200, 400}},
        {"no logical size: the drawable itself", {1080, 1920}, {1080, 1920}, {540, 960}, {270, 480}, Vec2{540, 960}},
        {"700x1000, bars at the sides: the centre", {1080, 1920}, {700, 1000}, {700, 1000}, {350, 500}, Vec2{540, 960}},
        {"700x1000: just inside the picture's left edge", {1080, 1920}, {700, 1000}, {700, 1000}, {69.27f, 500},
         Vec2{1, 960}},
        {"700x1000: in the left bar", {1080, 1920}, {700, 1000}, {700, 1000}, {30, 500}, std::nullopt},
        {"700x1000: in the right bar", {1080, 1920}, {700, 1000}, {700, 1000}, {640, 500}, std::nullopt},
        {"500x1500, bars above and below: the centre", {1080, 1920}, {500, 1500}, {500, 1500}, {250, 750},
         Vec2{540, 960}},
        {"500x1500: in the top bar", {1080, 1920}, {500, 1500}, {500, 1500}, {250, 100}, std::nullopt},
        {"500x1500: in the bottom bar", {1080, 1920}, {500, 1500}, {500, 1500}, {250, 1400}, std::nullopt},
    };
    for (const Case& c : cases) {
        const Letterbox mapping(c.logical, c.output, c.window);
        const std::optional<Vec2> pixel = mapping.PixelAtPoint(c.point);
        // Must be fatal: if a pixel were expected but missing, or the reverse, the comparisons
        // below would dereference an empty optional.
        ASSERT_EQ(pixel.has_value(), c.pixel.has_value()) << c.name;
        if (!pixel) continue;
        // The tolerance absorbs rounding in the table as well as in floats: x = 69.27 maps to
        // about 0.998, listed as 1.
        EXPECT_NEAR(pixel->x, c.pixel->x, 0.01f) << c.name;
        EXPECT_NEAR(pixel->y, c.pixel->y, 0.01f) << c.name;
    }
}

TEST(LetterboxTest, TheViewportIsThePictureScaledToFitAndCentred) {
    const Letterbox sides({1080, 1920}, {700, 1000}, {700, 1000});
    EXPECT_FLOAT_EQ(sides.scale(), 1000.0f / 1920.0f);
    EXPECT_NEAR(sides.viewport().x, 68.75f, 1e-3f);
    EXPECT_NEAR(sides.viewport().width, 562.5f, 1e-3f);
    EXPECT_NEAR(sides.viewport().y, 0, 1e-3f);
    // The viewport is in drawable pixels, not window points: it fills 1080x1920 although the
    // window measures 540x960.
    const Letterbox exact({1080, 1920}, {1080, 1920}, {540, 960});
    EXPECT_EQ(exact.viewport(), (engine::Rect{0, 0, 1080, 1920}));
}

// Translation on its own, as on a letterboxed 700 x 1000 window showing a 1080 x 1920 picture,
// and on a high-density one of 540 x 960 points and 1080 x 1920 pixels.
class SdlTranslateTest : public ::testing::Test {
protected:
    // The picture spans x from 68.75 to 631.25 here, and the bars lie outside that range.
    const Letterbox letterboxed{{1080, 1920}, {700, 1000}, {700, 1000}};
    const Letterbox highDensity{{1080, 1920}, {1080, 1920}, {540, 960}};

    // Declaration order matters: the render module is added to this runtime, and the input takes
    // references to both, so they must be built before it and destroyed after it.
    engine::Runtime runtime;
    // The offscreen display has the same size as the picture in both mappings, so translated
    // pixels can be handed to a camera of this runtime.
    engine::RenderModule& render = runtime.AddModule<engine::RenderModule>(engine::Display::CreateOffscreen(1080, 1920));
    SdlWindowInput input{runtime, render};
};

// The fatal check leaves just this helper, not the calling test, so later expectations in the test
// still run.
void ExpectEvent(const std::optional<InputEvent>& e, Kind kind, int finger, Vec2 position) {
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind, kind);
    EXPECT_EQ(e->fingerId, finger);
    EXPECT_NEAR(e->position.x, position.x, 0.01f);
    EXPECT_NEAR(e->position.y, position.y, 0.01f);
}

// Each finger event lands where the matching mouse event does: 0.5 of 700x1000 is point (350,
// 500), the picture's centre. Finger 8 at 0.25 of 540 is point 135, doubled to pixel 270. Both SDL
// fingers report id 0 because the first is lifted before the second goes down.
TEST_F(SdlTranslateTest, MouseAndTouchMapThroughTheSameRule) {
    ExpectEvent(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 350, 500), letterboxed), Kind::Press, 0, {540, 960});
    ExpectEvent(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 350, 500), letterboxed), Kind::Release, 0, {540, 960});
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), letterboxed), Kind::Press, 0, {540, 960});
    ExpectEvent(input.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), letterboxed), Kind::Release, 0, {540, 960});
    ExpectEvent(input.Translate(MouseMotion(100, 200), highDensity), Kind::Move, 0, {200, 400});
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f), highDensity), Kind::Press, 0, {270, 960});
}

TEST_F(SdlTranslateTest, PointerPixelsMapThroughTheCameraToTheWorld) {
    auto& camera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    // Half the view's height in world units: 1920 pixels span 19.2 units, so one unit is 100
    // pixels. The corner pixel (0, 0) is then 540 pixels left of the centre and 960 above it, at
    // world (-5.4, 9.6), with y pointing up.
    camera.orthographicSize = 9.6f;
    const Vec2 centre = input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480), highDensity)->position;
    const Vec2 corner = input.Translate(MouseMotion(0, 0), highDensity)->position;
    const Vec2 world = camera.ScreenToWorldPoint(centre), worldCorner = camera.ScreenToWorldPoint(corner);
    EXPECT_NEAR(world.x, 0, 1e-4f);
    EXPECT_NEAR(world.y, 0, 1e-4f);
    EXPECT_NEAR(worldCorner.x, -5.4f, 1e-4f);
    EXPECT_NEAR(worldCorner.y, 9.6f, 1e-4f);
}

TEST_F(SdlTranslateTest, PressesInTheBarsGoNowhereAndAHeldPointerStaysOnThePicture) {
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 500), letterboxed)) << "press in the left bar";
    EXPECT_FALSE(input.Translate(MouseMotion(25, 500), letterboxed)) << "hovering in the bar";
    // This release lies on the picture and still gives nothing, because its press was refused in
    // the bar. The decision is made at the press and kept until the contact ends, so no release
    // arrives without a press.
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 350, 500), letterboxed)) << "release of that press";
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERDOWN, 3, 0.98f, 0.5f), letterboxed)) << "touch in the right bar";
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 3, 0.98f, 0.5f), letterboxed)) << "lift of that touch";

    // Pressed on the picture, dragged into a bar: the pointer is held at the picture's edge.
    ExpectEvent(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 350, 500), letterboxed), Kind::Press, 0, {540, 960});
    ExpectEvent(input.Translate(MouseMotion(10, 500), letterboxed), Kind::Move, 0, {0, 960});
    // The right edge clamps to the last pixel, 1080 - 1 = 1079, so a held pointer keeps a position
    // inside the picture.
    ExpectEvent(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 690, 500), letterboxed), Kind::Release, 0, {1079, 960});
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), letterboxed), Kind::Press, 0, {540, 960});
    ExpectEvent(input.Translate(Finger(SDL_FINGERUP, 4, 0.01f, 0.5f), letterboxed), Kind::Release, 0, {0, 960});
}

// SDL's finger ids are arbitrary numbers, so each contact gets a small id when it goes down and
// keeps it until it lifts. Finger 91 stays 1 even after finger 77 frees 0.
TEST_F(SdlTranslateTest, FingersAreNumberedFromZero) {
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), highDensity), Kind::Press, 0, {540, 480});
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f), highDensity), Kind::Press, 1, {108, 192});
    ExpectEvent(input.Translate(Finger(SDL_FINGERMOTION, 91, 0.2f, 0.1f), highDensity), Kind::Move, 1, {216, 192});
    ExpectEvent(input.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), highDensity), Kind::Release, 0, {540, 960});
    // The next finger down takes the freed primary id.
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f), highDensity), Kind::Press, 0, {972, 1728});
}

// SDL can report one contact twice, as a touch and as a mouse event derived from it, or the other
// way round. Dropping the derived one keeps a single tap from counting as two presses. A finger
// with no recorded press has no id to report under.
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
    for (const Case& c : cases) EXPECT_FALSE(input.Translate(c.event, highDensity).has_value()) << c.name;
}

// The whole path through SDL's queue, on a window of the dummy video driver.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // SDL picks its video driver from this variable. Skipping in SetUp also skips the test
        // body, so the empty frontEnd is not dereferenced.
        if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        frontEnd.emplace(runtime, true);
    }

    // SDL copies the event into its queue, so passing a local is enough. A result of 1 means
    // queued; 0 means an event filter dropped it, and a negative value is an error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    engine::Runtime runtime;
    // Declared after the runtime it is attached to, so it is destroyed first.
    std::optional<engine::WindowFrontEnd> frontEnd;
};

TEST_F(SdlWindowTest, QueuedMouseEventsReachInputAsPicturePixels) {
    // The game's start-up asks for a 1080 x 1920 picture in the 540 x 960 window.
    frontEnd->render().display().SetLogicalSize(1080, 1920);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    runtime.Step();
    EXPECT_TRUE(engine::Input::pointerDown());
    EXPECT_EQ(engine::Input::pointerPosition(), (Vec2{20, 40}));
    Push(MouseMotion(270, 480));
    // Move and release are queued together but spread over two steps; otherwise a frame could miss
    // the pointer being held at its final position.
    Push(MouseButton(SDL_MOUSEBUTTONUP, 270, 480));
    runtime.Step();  // the move, held
    EXPECT_TRUE(engine::Input::pointerHeld());
    EXPECT_EQ(engine::Input::pointerPosition(), (Vec2{540, 960}));
    runtime.Step();  // then the release, in a frame of its own
    EXPECT_TRUE(engine::Input::pointerUp());
}

TEST_F(SdlWindowTest, AResizedWindowKeepsThePictureAndLetterboxesIt) {
    engine::Display& display = frontEnd->render().display();
    display.SetLogicalSize(1080, 1920);
    SDL_SetWindowSize(display.NativeWindow(), 700, 1000);
    // The resize reaches the display through a step, so the clicks below are mapped with the new
    // bars. Screen keeps the logical size, not the window's.
    runtime.Step();
    EXPECT_EQ(engine::Screen::width, 1080);
    EXPECT_EQ(engine::Screen::height, 1920);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 500));  // the left bar
    runtime.Step();
    EXPECT_FALSE(engine::Input::pointerDown());
    // Ends the press that the bar swallowed. As it yields no event, it takes up no frame, and the
    // new press is seen in the same step.
    Push(MouseButton(SDL_MOUSEBUTTONUP, 20, 500));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 350, 500));
    runtime.Step();
    EXPECT_TRUE(engine::Input::pointerDown());
    EXPECT_NEAR(engine::Input::pointerPosition().x, 540, 0.01f);
    EXPECT_NEAR(engine::Input::pointerPosition().y, 960, 0.01f);
    display.Present();  // draws the letterboxed picture into the window
}

TEST_F(SdlWindowTest, QuitAndWindowCloseAskTheRuntimeToQuit) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // A close event names its window, so it carries the id of the window this front end owns.
    close.window.windowID = SDL_GetWindowID(frontEnd->render().display().NativeWindow());
    Push(close);
    runtime.Step();
    EXPECT_TRUE(runtime.quitRequested());

    // A fresh runtime is needed because the first one already has its quit request set. SDL's
    // queue is shared by the process, and here the second runtime is the one stepped.
    engine::Runtime second;
    engine::WindowFrontEnd secondFrontEnd(second, true);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    second.Step();
    EXPECT_TRUE(second.quitRequested());
}

// With no logical size the picture follows the drawable, so Screen reports the new 300x500 in
// place of a fixed picture size.
TEST_F(SdlWindowTest, WithoutALogicalSizeResizingTheWindowResizesThePicture) {
    SDL_SetWindowSize(frontEnd->render().display().NativeWindow(), 300, 500);
    runtime.Step();
    EXPECT_EQ(engine::Screen::width, 300);
    EXPECT_EQ(engine::Screen::height, 500);
}

TEST_F(SdlWindowTest, AnExistingInputModuleGetsTheWindowSource) {
    engine::Runtime other;
    auto& input = other.AddModule<engine::InputModule>();
    engine::WindowFrontEnd otherFrontEnd(other, true);
    // The front end must reuse the module added before it. The press below then shows that this
    // same module is fed from the window.
    EXPECT_EQ(other.FindModule<engine::InputModule>(), &input);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 3, 4));
    other.Step();
    EXPECT_TRUE(engine::Input::pointerDown());
}

}  // namespace
