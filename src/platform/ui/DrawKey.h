#pragma once
// A digest of everything that decides how a graphic looks on screen. Equal digests mean the same
// pixels, so a canvas can keep a recorded picture for as long as its graphics' digests hold.
#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class DrawKey {
public:
    DrawKey& Add(uint64_t bits);
    DrawKey& Add(float value);  // by its bits: any change at all is a change
    DrawKey& Add(std::string_view text);
    DrawKey& Add(Color color);
    DrawKey& Add(Rect rect);
    DrawKey& Add(const Affine2& transform);

    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
