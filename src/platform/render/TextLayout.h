#pragma once
// Places text in a box: lines broken at '\n' and, when wrapping, at spaces (inside a word too
// long for the box), each line aligned left, centre or right, the block top, middle or bottom.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FontCache.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 32;                              /// Font size in pixels.
    FontWeight weight = FontWeight::Regular;
    Color color = Color::White();
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;                                /// Break lines to fit the box's width.
    float lineSpacing = 1;                           /// Multiplies the font's line height.
};

struct TextLine {
    std::string text;
    Vec2 position;  /// Top-left corner in pixels, on whole pixels so glyphs stay sharp.
    int width = 0;  /// Pixels.
};

class TextLayout {
public:
    explicit TextLayout(FontCache& fonts);

    Vec2 Measure(std::string_view text, const TextStyle& style);  // unwrapped block size, pixels
    std::vector<std::string> Wrap(std::string_view text, const TextStyle& style, float maxWidth);  // lines
    std::vector<TextLine> Arrange(std::string_view text, const TextStyle& style, Rect box);

private:
    static std::vector<std::string> SplitLines(std::string_view text);  // at '\n' only
    static float BlockHeight(const Font& font, const TextStyle& style, size_t lineCount);
    void BreakWord(const Font& font, std::string_view word, float maxWidth, std::vector<std::string>& lines,
                   std::string& rest) const;

    FontCache& fonts;
};

}  // namespace engine
