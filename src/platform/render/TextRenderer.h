#pragma once
// Draws text laid out in a box. Each line is rendered once in white and kept (the least
// recently drawn lines are dropped beyond a capacity), then tinted to the style's colour.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

namespace engine {

class Display;
class Renderer2D;

class TextRenderer {
public:
    TextRenderer(Display& display, FontCache& fonts, size_t capacity = 256);  // capacity in lines

    void Draw(Renderer2D& renderer, std::string_view text, const TextStyle& style, Rect box);
    TextLayout& Layout() { return layout; }  // the measuring and wrapping Draw uses

private:
    struct CachedLine {
        std::string key;
        Texture texture;
    };
    const Texture& LineTexture(const TextStyle& style, const std::string& line);

    Display& display;
    FontCache& fonts;
    TextLayout layout;
    size_t capacity;
    std::list<CachedLine> recent;  // most recently drawn first
    std::unordered_map<std::string, std::list<CachedLine>::iterator> byKey;
};

}  // namespace engine
