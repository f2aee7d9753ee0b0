#include <fstream>

#include "TempDir.h"
#include "UiFixture.h"
#include "platform/content/ContentSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {

class UiContentTest : public UiFixture {
protected:
    testsupport::TempDir dir;
    ContentSystem& content = ContentSystem::Install(runtime, dir.path());

    SceneObject& Load(const std::string& text, SceneObject& parent) {
        std::ofstream(dir.path() / "screen.json") << text;
        return content.LoadFile(dir.path() / "screen.json", &parent);
    }
};

TEST_F(UiContentTest, AScreenFromContentLaysOutAndItsButtonRunsItsContentEvent) {
    SceneObject& canvas = MakeCanvas();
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
    canvas.GetComponent<Canvas>()->UpdateLayout();
    SceneObject& play = *screen.FindChild("Menu/Play");
    EXPECT_EQ(ScreenRect(play), (Rect{440, 970, 200, 100}));  // menu top 960, padding 10
    EXPECT_EQ(screen.FindChild("Menu/Version")->GetComponent<Text>()->alignment, TextAnchor::LowerRight);
    EXPECT_EQ(play.GetComponent<Button>()->colors.pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    Script().Tap({540, 1020});
    runtime.RunFrames(3);
    EXPECT_TRUE(screen.FindChild("Popup")->activeSelf());
}

}  // namespace
