/*
 * Opens a font through SDL_ttf, then measures or renders strings with it; a failed open, measure
 * or render call becomes a RenderError naming the file.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <cassert>

#include "platform/render/RenderError.h"
#include "platform/render/SdlHandles.h"

namespace engine {

Font::Font(const std::filesystem::path& file_, int pixelSize_) : file(file_), pixelSize(pixelSize_) {
    assert(pixelSize > 0);
    // If this throws, the destructor doesn't run, but no font was opened and the library member is
    // still released.
    font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) throw RenderError::FromSdl("cannot open font '" + file.string() + "'");
}

// Members are destroyed after this body, so the font closes while the library member is still
// alive.
Font::~Font() { TTF_CloseFont(font); }

int Font::Height() const { return TTF_FontHeight(font); }

int Font::LineHeight() const { return TTF_FontLineSkip(font); }

int Font::Width(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // A string_view need not end in a null, which the C call relies on.
    const std::string text(utf8);
    int width = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0)
        throw RenderError::FromSdl("cannot measure text in font '" + file.string() + "'");
    return width;
}

Texture Font::Render(SDL_Renderer* renderer, std::string_view utf8) const {
    assert(!utf8.empty());
    const std::string text(utf8);
    // White glyphs take any colour later as the tint of the quad they are drawn on.
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) throw RenderError::FromSdl("cannot render text in font '" + file.string() + "'");
    return Texture(renderer, surface.get(), Texture::Filter::Nearest);
}

}  // namespace engine
