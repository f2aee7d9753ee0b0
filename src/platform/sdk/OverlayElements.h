#pragma once
// Building blocks of the advert overlay, made in code since the SDK brings no content files:
// placed elements, labels and flat or pictured faces.
#include <string>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Image;
class RectTransform;
class Runtime;
class SceneObject;
class Text;

/// Where an element sits in its parent, as a RectTransform takes it.
struct Box {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{0, 0};

    static constexpr Box Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    /// Pinned at one point of the parent (0..1 each way), which is also its own pivot.
    static constexpr Box At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
};

void Place(RectTransform& rect, const Box& box);
SceneObject& Element(Runtime& runtime, SceneObject& parent, std::string name, const Box& box);
Image& Face(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, Color color);  // a flat rectangle
Text& Label(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, int fontSize, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter);

/// A button: a picture tinted in the button's colour, and a bold caption over it.
struct ButtonFace {
    Image& image;
    Text& caption;
};
/// "Ad · NETWORK" into an advert's corner label; written again only when the network changes,
/// since building it every frame would allocate.
void ShowAdNetwork(Text& label, const std::string& network);
ButtonFace MakeButtonFace(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, const Asset<Sprite>& picture,
                          Color color, int fontSize, Color captionColor);

}  // namespace engine
