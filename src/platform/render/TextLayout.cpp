/*
 * Turns a string and a style into positioned lines. Arrange splits the text at line feeds, or has
 * Wrap also fill lines greedily with words up to the box's width, then places the block by its
 * line count. BreakWord cuts up words too wide for a line of their own. The only state is the
 * reference to the font cache, which must outlive the layout.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Steps over UTF-8 continuation bytes (10xxxxxx), so a cut never lands inside a character. Called
// with the text's size it returns size + 1, which ends the loop in BreakWord.
size_t NextCodePoint(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

TextLayout::TextLayout(FontCache& fonts_) : fonts(fonts_) {}

// Empty text gives one empty line, and "a\n" gives "a" and "", so blank lines keep their height.
std::vector<std::string> TextLayout::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// The last line counts with the font's height, not its spacing: 3 lines at height 20, line height
// 24 and spacing 1.5 give 20 + 2 * 24 * 1.5 = 92.
float TextLayout::BlockHeight(const Font& font, const TextStyle& style, size_t lineCount) {
    if (lineCount == 0) return 0;
    return static_cast<float>(font.Height()) +
           static_cast<float>(lineCount - 1) * static_cast<float>(font.LineHeight()) * style.lineSpacing;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style) {
    const Font& font = fonts.Get(style.weight, style.pixelSize);
    const std::vector<std::string> lines = SplitLines(text);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, font.Width(line));
    return {static_cast<float>(width), BlockHeight(font, style, lines.size())};
}

// Moves the longest fitting prefixes of an over-long word into lines; what is left starts the next.
void TextLayout::BreakWord(const Font& font, std::string_view word, float maxWidth, std::vector<std::string>& lines,
                           std::string& rest) const {
    while (static_cast<float>(font.Width(word)) > maxWidth) {
        size_t fits = NextCodePoint(word, 0);  // at least one character per line, however narrow
        for (size_t next = NextCodePoint(word, fits); next <= word.size(); next = NextCodePoint(word, next)) {
            if (static_cast<float>(font.Width(word.substr(0, next))) > maxWidth) break;
            fits = next;
        }
        // Reached when a single character is wider than the limit. It stays in rest; pushing it
        // here would leave an empty line after it.
        if (fits >= word.size()) break;
        lines.emplace_back(word.substr(0, fits));
        word.remove_prefix(fits);
    }
    rest = std::string(word);
}

std::vector<std::string> TextLayout::Wrap(std::string_view text, const TextStyle& style, float maxWidth) {
    const Font& font = fonts.Get(style.weight, style.pixelSize);
    std::vector<std::string> lines;
    for (const std::string& paragraph : SplitLines(text)) {
        std::string current;
        bool started = false;  // a paragraph's leading spaces are kept, those at a break are not
        size_t start = 0;
        // The = lets an empty paragraph, or the end after a trailing space, yield one empty word.
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            const std::string_view word = std::string_view(paragraph).substr(start, end - start);
            start = end + 1;
            if (!started) {
                BreakWord(font, word, maxWidth, lines, current);
                started = true;
                continue;
            }
            std::string candidate = current + ' ' + std::string(word);
            // An empty word comes from a run of spaces; when its space no longer fits it is
            // dropped without starting a new line.
            if (static_cast<float>(font.Width(candidate)) <= maxWidth) {
                current = std::move(candidate);
            } else if (!word.empty()) {
                lines.push_back(std::move(current));
                // Also gives current a value again after the move above.
                BreakWord(font, word, maxWidth, lines, current);
            }
        }
        lines.push_back(std::move(current));
    }
    return lines;
}

std::vector<TextLine> TextLayout::Arrange(std::string_view text, const TextStyle& style, Rect box) {
    const Font& font = fonts.Get(style.weight, style.pixelSize);
    const std::vector<std::string> lines = style.wrap ? Wrap(text, style, box.width) : SplitLines(text);
    const float height = BlockHeight(font, style, lines.size());
    float top = box.y;
    // A block taller than the box gets a negative offset and sticks out equally above and below.
    if (style.verticalAlign == VerticalAlign::Middle) top += (box.height - height) / 2;
    if (style.verticalAlign == VerticalAlign::Bottom) top += box.height - height;
    const float step = static_cast<float>(font.LineHeight()) * style.lineSpacing;

    std::vector<TextLine> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int width = font.Width(lines[i]);
        float left = box.x;
        if (style.align == HorizontalAlign::Center) left += (box.width - static_cast<float>(width)) / 2;
        if (style.align == HorizontalAlign::Right) left += box.width - static_cast<float>(width);
        // Rounded from the exact top for each line, so errors don't add up: with top 0 and step
        // 22.5 the lines start at 0, 23 and 45.
        placed.push_back({lines[i], {std::round(left), std::round(top + static_cast<float>(i) * step)}, width});
    }
    return placed;
}

}  // namespace engine
