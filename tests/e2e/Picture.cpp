/*
 * Turns a PNG into tightly packed RGB bytes through SDL_image and answers which colour lies under
 * a point.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace e2e {

bool Rgb::Near(Rgb other, int tolerance) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance && std::abs(b - other.b) <= tolerance;
}

std::string Rgb::Text() const {
    // Exactly enough for '#', six hex digits and the terminator, as long as each channel stays
    // within 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    return text;
}

Picture Picture::Load(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) throw std::runtime_error("cannot read the screenshot " + png.string() + ": " + IMG_GetError());
    // One fixed byte order, red, green, blue, whatever format the PNG had, so that At can index
    // the bytes directly.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) throw std::runtime_error("cannot convert the screenshot " + png.string() + ": " + SDL_GetError());
    Picture picture;
    picture.size_ = {rgb->w, rgb->h};
    picture.rgb_.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
    // Row by row, because SDL may pad its rows: pitch can be larger than width * 3, while rgb_ has
    // no gaps.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&picture.rgb_[static_cast<size_t>(y) * rgb->w * 3], static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch,
                    static_cast<size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return picture;
}

Rgb Picture::At(Point pixel) const {
    // floor, not a plain cast: -0.5 would be cut to 0 and pass the check below, while floor makes
    // it -1.
    const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::floor(pixel.y));
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
        throw std::runtime_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                                 std::to_string(size_.width) + "x" + std::to_string(size_.height) + " screenshot");
    // In a picture 540 wide, pixel (10, 2) starts at byte (2 * 540 + 10) * 3 = 3270.
    const uint8_t* p = &rgb_[(static_cast<size_t>(y) * size_.width + x) * 3];
    return {p[0], p[1], p[2]};
}

}  // namespace e2e
