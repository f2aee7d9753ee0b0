#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <string>

#include "platform/core/RegularFile.h"
#include "platform/render/Display.h"
#include "platform/render/RenderError.h"
#include "platform/render/SdlHandles.h"

namespace engine {

namespace {

constexpr int LargestRaster = 4096;  // pixels per side; larger requests are scaled up when drawn

bool IsSvg(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".svg") return true;
    if (extension == ".png") return false;
    throw RenderError("cannot load image '" + file.string() + "': expected an .svg or .png file");
}

// Width and height 0 read an SVG at its declared size.
SurfacePtr ReadSurface(const std::filesystem::path& file, bool svg, int width, int height) {
    std::string bytes;
    try {
        bytes = RegularFile::Read(file);
    } catch (const RegularFileError& error) {
        throw RenderError("cannot open image '" + file.string() + "': " + error.cause());
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) throw RenderError::FromSdl("cannot open image '" + file.string() + "'");
    // Checked first because SDL_image leaks what its SVG parser made of text that is no SVG.
    if (!(svg ? IMG_isSVG(source) : IMG_isPNG(source))) {
        SDL_RWclose(source);
        throw RenderError("cannot read image '" + file.string() + "': not " + (svg ? "an SVG" : "a PNG") + " file");
    }
    // SDL_image's SVG reader reads memory it never set when it cuts a stroke into dashes, so the
    // picture gets stray marks that change from one load to the next.
    if (svg && bytes.find("stroke-dasharray") != std::string::npos) {
        SDL_RWclose(source);
        throw RenderError("cannot read image '" + file.string() +
                          "': dashed strokes (stroke-dasharray) come out with stray marks; draw each dash as a path of its own");
    }
    SurfacePtr surface(svg ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_LoadPNG_RW(source));
    SDL_RWclose(source);
    if (!surface) throw RenderError::FromSdl("cannot read image '" + file.string() + "'");
    return surface;
}

}  // namespace

TextureCache::TextureCache(Display& display_) : display(display_) {}

int TextureCache::Bucket(int pixels) {
    // Steps of an eighth of the power of two below: a raster is at most 12.5% larger than asked.
    const int clamped = std::clamp(pixels, 1, LargestRaster);
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(clamped))) / 8);
    return std::min(LargestRaster, (clamped + step - 1) / step * step);
}

TextureCache::Entry& TextureCache::Load(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto found = entries.find(key); found != entries.end()) return found->second;
    const bool svg = IsSvg(file);
    SurfacePtr surface = ReadSurface(file, svg, 0, 0);
    Entry entry{SpriteImage{file, surface->w, surface->h, svg},
                Texture(display.Native(), surface.get(), Texture::Filter::Linear), {}};
    return entries.emplace(key, std::move(entry)).first->second;
}

const SpriteImage& TextureCache::Image(const std::filesystem::path& file) { return Load(file).image; }

const Texture& TextureCache::Get(const std::filesystem::path& file) { return *Load(file).natural; }

const Texture& TextureCache::Get(const std::filesystem::path& file, int pixelWidth, int pixelHeight) {
    Entry& entry = Load(file);
    if (!entry.image.vector || pixelWidth <= 0 || pixelHeight <= 0) return *entry.natural;
    const std::pair<int, int> size{Bucket(pixelWidth), Bucket(pixelHeight)};
    if (auto found = entry.sized.find(size); found != entry.sized.end()) return found->second;
    SurfacePtr surface = ReadSurface(file, true, size.first, size.second);
    return entry.sized.emplace(size, Texture(display.Native(), surface.get(), Texture::Filter::Linear))
        .first->second;
}

void TextureCache::Clear() {
    entries.clear();
    ++generation;
}

void TextureCache::Forget(const std::filesystem::path& file) {
    entries.erase(file.lexically_normal().string());
    ++generation;
}

}  // namespace engine
