#pragma once
// Which tiles of the target recorded pictures will paint over opaque later in a frame, so what
// is drawn before them can be clipped to the part that stays visible. Tiles are those of
// LayerRecorder, on the same grid for every picture.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct LayerPicture;

class OpaqueCover {
public:
    void Reset(int pixelWidth, int pixelHeight);  // nothing covered
    void Add(const LayerPicture& picture);        // its opaque strips count as covered
    // Pixel bounds narrowed by whole covered rows and columns of tiles at their edges; none when
    // every tile under them is covered.
    std::optional<Rect> Visible(Rect bounds) const;

private:
    bool Covered(int column0, int row0, int column1, int row1) const;  // every tile of the range, inclusive

    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> covered_;
};

}  // namespace engine
