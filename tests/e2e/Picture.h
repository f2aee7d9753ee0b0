#pragma once
// The pixels of a PNG file, as a screenshot of the window was written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Geometry.h"

namespace e2e {

struct Rgb {
    int r = 0, g = 0, b = 0;

    bool Near(Rgb other, int tolerance) const;  // each channel within tolerance
    std::string Text() const;                   // "#RRGGBB"
};

class Picture {
public:
    static Picture Load(const std::filesystem::path& png);  // throws when it cannot be read

    Size size() const { return size_; }
    Rgb At(Point pixel) const;  // the pixel under a point, which must lie inside

private:
    Size size_;
    std::vector<uint8_t> rgb_;  // rows of width*3 bytes
};

}  // namespace e2e
