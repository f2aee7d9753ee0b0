/*
 * Draws laid-out text from a cache of line textures. Draw takes positions from the layout and a
 * texture for each non-empty line from LineTexture, which keeps a list in order of use and a map
 * into it.
 */
#include "platform/render/TextRenderer.h"

#include <algorithm>

#include "platform/render/Display.h"
#include "platform/render/Renderer2D.h"

namespace engine {

// A capacity of at least 1 keeps the newest texture through the trimming in LineTexture, which
// returns a reference to it.
TextRenderer::TextRenderer(Display& display_, FontCache& fonts_, size_t capacity_)
    : display(display_), fonts(fonts_), layout(fonts_), capacity(std::max<size_t>(1, capacity_)) {}

const Texture& TextRenderer::LineTexture(const TextStyle& style, const std::string& line) {
    // Colour is left out because it is applied when drawing, so differently coloured copies share
    // a texture.
    std::string key = std::to_string(static_cast<int>(style.weight)) + ':' + std::to_string(style.pixelSize) + ':' + line;
    if (auto found = byKey.find(key); found != byKey.end()) {
        // Splicing moves the node without invalidating the iterator held in byKey.
        recent.splice(recent.begin(), recent, found->second);
        return found->second->texture;
    }
    Texture texture = fonts.Get(style.weight, style.pixelSize).Render(display.Native(), line);
    recent.push_front({key, std::move(texture)});
    byKey.emplace(std::move(key), recent.begin());
    while (recent.size() > capacity) {
        byKey.erase(recent.back().key);
        recent.pop_back();
    }
    return recent.front().texture;
}

void TextRenderer::Draw(Renderer2D& renderer, std::string_view text, const TextStyle& style, Rect box) {
    for (const TextLine& line : layout.Arrange(text, style, box)) {
        if (line.text.empty()) continue;
        const Texture& texture = LineTexture(style, line.text);
        renderer.DrawTexture(texture,
                             Rect{line.position.x, line.position.y, static_cast<float>(texture.Width()),
                                  static_cast<float>(texture.Height())},
                             style.color);
    }
}

}  // namespace engine
