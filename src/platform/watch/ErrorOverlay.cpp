/*
 * Builds an error panel once and then only switches it on and off. Create makes the canvas, the
 * panel and its two labels and stores pointers to them in the component; the other methods work
 * through those pointers, so they need an overlay made by Create.
 */
#include "platform/watch/ErrorOverlay.h"

#include "platform/core/Runtime.h"
#include "platform/sdk/OverlayElements.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
constexpr Color kBackdrop{0.12f, 0.02f, 0.04f, 0.88f};
constexpr Color kTitle{1, 0.45f, 0.4f, 1};
constexpr Color kLines{1, 1, 1, 1};
constexpr float kPanelHeight = 760;  // the top of the screen: the stage below stays in sight
constexpr float kTitleHeight = 120;  // two lines of the title
}  // namespace

ErrorOverlay& ErrorOverlay::Create(Runtime& runtime, const std::string& sortingLayer) {
    SceneObject& root = runtime.CreateObjectIn(runtime.persistentScene(), "Error Overlay");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingLayerName = sortingLayer;
    canvas.sortingOrder = kSortingOrder;
    root.AddComponent<CanvasScaler>();
    // Hit tests skip the whole group, so presses reach the canvases below.
    root.AddComponent<CanvasGroup>().blocksRaycasts = false;
    ErrorOverlay& overlay = root.AddComponent<ErrorOverlay>();
    SceneObject& panel = Face(runtime, root, "Panel", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kPanelHeight}}, kBackdrop).sceneObject();
    overlay.panel_ = &panel;
    overlay.title_ = &Label(runtime, panel, "Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-80, kTitleHeight}}, 44, kTitle,
                            TextAnchor::UpperLeft);
    overlay.title_->bold = true;
    // Stretched over the panel and cut to fit under the title: the top lies 60 + 120 = 180 down
    // and the height is 760 - 210 = 550, which leaves 30 free at the bottom.
    overlay.lines_ = &Label(runtime, panel, "Errors", Box{{0, 0}, {1, 1}, {0.5f, 1}, {0, -60 - kTitleHeight}, {-80, -90 - kTitleHeight}}, 34, kLines,
                            TextAnchor::UpperLeft);
    // Only the panel is switched off; the root and this component stay active.
    panel.SetActive(false);
    return overlay;
}

void ErrorOverlay::Show(const std::string& title, const std::vector<std::string>& lines) {
    title_->text = title;
    std::string text;
    // The gap goes in only once there is text, so the first error has no blank line above it.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n\n") + line;
    lines_->text = text;
    panel_->SetActive(true);
}

void ErrorOverlay::Hide() { panel_->SetActive(false); }

bool ErrorOverlay::shown() const { return panel_->activeSelf(); }

const std::string& ErrorOverlay::text() const { return lines_->text; }

}  // namespace engine
