#pragma once
// Draws a string in its element's rectangle with the default font (DejaVu Sans), wrapped at the
// rectangle's width unless wrapping is off. Under a turned element the text stays upright in the
// element's screen bounds.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

template <class T> class TypeBuilder;

class Text : public Graphic {
public:
    std::string text;                              /// UTF-8; '\n' breaks lines.
    int fontSize = 14;                             /// Canvas units: pixels at a scale factor of 1.
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;  /// Where the block of lines sits in the rectangle.
    bool wrap = true;                              /// Break lines at the rectangle's width; off, they run past it.
    float lineSpacing = 1;                         /// Multiplies the font's line height.

    void Draw(RenderContext& context, const UiFrame& frame, float groupAlpha) override;
    void AddDrawKey(DrawKey& key) const override;

    static void Reflect(TypeBuilder<Text>& t);
};

}  // namespace engine
