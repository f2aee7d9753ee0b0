/*
 * Loads screens and scenes from JSON written to a temporary folder and checks what comes to life.
 * One path lays a screen out under a canvas, taps its button and expects the event named in the
 * content to run. The other loads scenes with and without an event system and expects the same
 * complaint from the running scene manager and from the content checker, except where an event
 * system kept from elsewhere helps the first alone.
 */
#include <fstream>

#include "TempDir.h"
#include "UiFixture.h"
#include "platform/content/ContentChecker.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystemCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {

class UiContentTest : public UiFixture {
protected:
    testsupport::TempDir dir;
    // Rooted in dir, so dir has to be declared first.
    ContentSystem& content = ContentSystem::Install(runtime, dir.path());

    SceneObject& Load(const std::string& text, SceneObject& parent) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before it is loaded. Calling again overwrites the same file.
        std::ofstream(dir.path() / "screen.json") << text;
        return content.LoadFile(dir.path() / "screen.json", &parent);
    }
};

TEST_F(UiContentTest, AScreenFromContentLaysOutAndItsButtonRunsItsContentEvent) {
    SceneObject& canvas = MakeCanvas();
    // Menu is centred 200 below the screen's middle at y 960, so its 400 high box runs from 960 to
    // 1360. UpperCenter puts the 200 wide Play at x 540 - 100 = 440. The button names its target
    // by id, not by object name.
    SceneObject& screen = Load(R"({
        "name": "Home",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [
            {"name": "Menu", "position": [0, -200],
             "components": [{"type": "RectTransform", "sizeDelta": [300, 400]},
                            {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
                             "padding": {"top": 10}}],
             "children": [
                {"name": "Play",
                 "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                                {"type": "Image", "color": "#FF0000"},
                                {"type": "Button", "colors": {"pressedColor": [0.5, 0.5, 0.5]},
                                 "onClick": [{"target": "@popup", "method": "SetActive", "arg": true}]}]},
                {"name": "Version",
                 "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                                {"type": "Text", "text": "version 0.1", "alignment": "LowerRight", "raycastTarget": false}]}]},
            {"name": "Popup", "id": "popup", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image"}]}]
    })", canvas);
    // No frame has run yet, so the layout is brought up to date by hand before positions are read.
    canvas.GetComponent<Canvas>()->UpdateLayout();
    SceneObject& play = *screen.FindChild("Menu/Play");
    EXPECT_EQ(ScreenRect(play), (Rect{440, 970, 200, 100}));  // menu top 960, padding 10
    EXPECT_EQ(screen.FindChild("Menu/Version")->GetComponent<Text>()->alignment, TextAnchor::LowerRight);
    // Three numbers in the content leave alpha at 1.
    EXPECT_EQ(play.GetComponent<Button>()->colors.pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    // Play spans y 970..1070, so this taps its middle.
    Script().Tap({540, 1020});
    runtime.RunFrames(3);
    EXPECT_TRUE(screen.FindChild("Popup")->activeSelf());
}

// A scene whose controls have no event system is reported when it loads, and by the content check.
TEST_F(UiContentTest, ASceneWithControlsAndNoEventSystemIsReportedByName) {
    const std::string button = R"({"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]})";
    const std::string eventSystem = R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})";
    const std::string stillSlider =
        R"({"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider", "interactable": false}]})";
    // Children hang under Menu and Canvas, which gives the Menu/Canvas/... paths in the messages.
    auto scene = [](const std::string& children) {
        return R"({"name": "Menu", "children": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
               children + "]}]}";
    };
    struct Case {
        const char* name;
        std::string file;
        bool keptEventSystem;
        std::string error;
    };
    // The scene is called by its file, menu.json, while the paths start at its root object, Menu.
    const std::string missing = "scene \"menu\" holds controls (Menu/Canvas/Play) but no event system: nobody can press them";
    const Case cases[] = {
        {"a button and no event system", scene(button), false, missing},
        {"a hidden button counts: it shows later",
         scene(R"({"name": "Play", "active": false, "components": [{"type": "RectTransform"}, {"type": "Button"}]})"),
         false, missing},
        {"an event system beside the button", scene(button + ", " + eventSystem), false, ""},
        {"only a slider nobody can move", scene(stillSlider), false, ""},
        {"an event system kept across scene loads", scene(button), true, ""},
        {"four controls: three named, the rest counted",
         scene(R"({"name": "A", "components": [{"type": "Button"}]}, {"name": "B", "components": [{"type": "Button"}]},
                  {"name": "C", "components": [{"type": "Toggle"}]}, {"name": "D", "components": [{"type": "Button"}]})"),
         false,
         "scene \"menu\" holds controls (Menu/Canvas/A, Menu/Canvas/B, Menu/Canvas/C and 1 more) but no event system: "
         "nobody can press them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dir.path() / "scenes");
        const auto path = dir.path() / "scenes" / "menu.json";
        std::ofstream(path) << c.file;
        // The fixture's own event system does not help the loaded scene: the first case expects
        // the error although that one was created. One marked with DontDestroyOnLoad does help.
        if (c.keptEventSystem) {
            SceneObject& kept = runtime.CreateObject("Kept EventSystem");
            kept.AddComponent<EventSystem>();
            runtime.DontDestroyOnLoad(kept);
        }
        // Fresh for each case, so that an earlier case's error cannot satisfy this one.
        LogCapture log;
        SceneManager::Current().LoadSceneFile(path);
        runtime.RunFrames(1);
        if (c.error.empty())
            EXPECT_FALSE(log.Contains(LogLevel::Error, missing));
        else
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));

        // The check sees the file alone, with nothing kept from another scene.
        ContentChecker checker(content);
        checker.AddSceneRule([](const std::string& name, SceneObject& root) { return EventSystemCheck::Problem(name, {&root}); });
        const std::vector<ContentError> errors = checker.Check({path});
        // So the kept case, silent when loaded, still yields the error here.
        const std::string checkError = c.keptEventSystem ? missing : c.error;
        if (checkError.empty()) {
            EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().what());
        } else {
            // ASSERT stops here, before front() is called on an empty list.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors.front().message(), checkError);
        }
        // Left alive, the kept event system would silence the error the next case expects. The
        // frame after the loop carries the removal out.
        for (const auto& root : runtime.persistentScene().roots()) runtime.Destroy(*root);
        runtime.RunFrames(1);
    }
}

}  // namespace
