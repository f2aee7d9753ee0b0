/*
 * Keeps one 32-bit row per layer, where bit b of row a tells whether a and b collide; writes
 * update both mirrored bits, so a read needs one row.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("physics layer " + std::to_string(layer) + " is not in 0..31");
}
}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() { rows_.fill(0xFFFFFFFFu); }

bool LayerCollisionMatrix::Collides(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (rows_[a] >> b) & 1u;
}

void LayerCollisionMatrix::SetCollides(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    if (collide) {
        // Layers 3 and 5 set bit 5 of row 3 and bit 3 of row 5.
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

LayerMask LayerCollisionMatrix::CollisionMask(int layer) const {
    return layer >= 0 && layer < 32 ? LayerMask{rows_[layer]} : LayerMask{};
}

}  // namespace engine
