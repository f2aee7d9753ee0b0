#include "platform/ui/DrawKey.h"

#include <cstring>

namespace engine {

DrawKey& DrawKey::Add(uint64_t bits) {
    // splitmix64's finaliser over the running value: every input bit reaches every output bit.
    uint64_t z = hash_ ^ (bits + 0x9E3779B97F4A7C15ull + (hash_ << 6) + (hash_ >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    hash_ = z ^ (z >> 31);
    return *this;
}

DrawKey& DrawKey::Add(float value) {
    uint32_t bits;  // memcpy, not std::bit_cast: the web toolchain's library has none
    std::memcpy(&bits, &value, sizeof bits);
    return Add(static_cast<uint64_t>(bits));
}

DrawKey& DrawKey::Add(std::string_view text) {
    Add(static_cast<uint64_t>(text.size()));
    uint64_t word = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        word = word << 8 | static_cast<unsigned char>(text[i]);
        if (i % 8 == 7) {
            Add(word);
            word = 0;
        }
    }
    return Add(word);
}

DrawKey& DrawKey::Add(Color color) { return Add(color.r).Add(color.g).Add(color.b).Add(color.a); }

DrawKey& DrawKey::Add(Rect rect) { return Add(rect.x).Add(rect.y).Add(rect.width).Add(rect.height); }

DrawKey& DrawKey::Add(const Affine2& m) { return Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty); }

}  // namespace engine
