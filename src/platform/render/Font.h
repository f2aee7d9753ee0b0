#pragma once
// One TrueType face opened at one pixel size; measures and renders single lines of UTF-8.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/SdlSubsystem.h"
#include "platform/render/Texture.h"

struct _TTF_Font;
struct SDL_Renderer;

namespace engine {

class Font {
public:
    Font(const std::filesystem::path& file, int pixelSize);  // throws RenderError naming the file
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize; }
    int Height() const;                          // one line's rendered height, pixels
    int LineHeight() const;                      // distance between baselines, pixels
    int Width(std::string_view utf8) const;      // advance width of one line, pixels
    Texture Render(SDL_Renderer* renderer, std::string_view utf8) const;  // white on clear; not empty

private:
    SdlSubsystem library{SdlSubsystem::Part::Fonts};
    std::filesystem::path file;
    int pixelSize;
    _TTF_Font* font = nullptr;
};

}  // namespace engine
