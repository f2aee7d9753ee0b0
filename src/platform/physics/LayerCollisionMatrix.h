#pragma once
#include <array>
#include <cstdint>

#include "platform/core/LayerMask.h"

namespace engine {

/// Which pairs of the 32 physics layers collide. Always symmetric; every pair collides until told
/// otherwise.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();

    bool Collides(int a, int b) const;             // false for a layer outside 0..31
    void SetCollides(int a, int b, bool collide);  // both orders; throws std::out_of_range outside 0..31
    LayerMask CollisionMask(int layer) const;      // the layers `layer` collides with
    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    std::array<uint32_t, 32> rows_;
};

}  // namespace engine
