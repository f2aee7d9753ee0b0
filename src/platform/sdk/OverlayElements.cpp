/*
 * Builds overlay parts in layers: Element creates and places a child object, Face and Label each
 * add one component to such an element, and MakeButtonFace puts a Label on a Face.
 */
#include "platform/sdk/OverlayElements.h"

#include <string>
#include <string_view>

#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

void Place(RectTransform& rect, const Box& box) {
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.pivot = box.pivot;
    rect.sizeDelta = box.size;
    rect.SetAnchoredPosition(box.position);
}

SceneObject& Element(Runtime& runtime, SceneObject& parent, std::string name, const Box& box) {
    SceneObject& object = runtime.CreateObject(std::move(name), &parent);
    Place(object.AddComponent<RectTransform>(), box);
    return object;
}

Image& Face(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, Color color) {
    Image& image = Element(runtime, parent, std::move(name), box).AddComponent<Image>();
    image.color = color;
    // Presses are found by the overlay's own hit test, so its graphics stay out of the UI
    // raycasts.
    image.raycastTarget = false;
    return image;
}

Text& Label(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, int fontSize, Color color,
            TextAnchor alignment) {
    Text& label = Element(runtime, parent, std::move(name), box).AddComponent<Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

void ShowAdNetwork(Text& label, const std::string& network) {
    constexpr std::string_view kPrefix = "Ad · ";
    std::string& text = label.text;
    // Length, prefix and suffix together prove equality without building a string. The length is
    // needed: for network "AB", the text "Ad · XAB" passes both other tests but is one byte too
    // long.
    if (text.size() != kPrefix.size() + network.size() || !text.starts_with(kPrefix) || !text.ends_with(network))
        text = std::string(kPrefix) + network;
}

ButtonFace MakeButtonFace(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, const Asset<Sprite>& picture,
                          Color color, int fontSize, Color captionColor) {
    Image& image = Face(runtime, parent, std::move(name), box, color);
    image.sprite = picture;
    // The caption is a child of the image with stretched anchors and no size of its own, so it
    // covers the face whatever size the box gives it.
    Text& caption = Label(runtime, image.sceneObject(), "Caption", Box::Stretch(), fontSize, captionColor);
    caption.bold = true;
    return {image, caption};
}

}  // namespace engine
