#pragma once

namespace engine {

/// How a rotation tween reads its value (z angle, degrees).
enum class RotateMode {
    Fast,           // to the angle of the value the shortest way; 350 → 10 passes 360 and ends at 370
    FastBeyond360,  // straight to the value, whole turns included; 0 → 720 turns twice
    WorldAxisAdd,   // the value is added to the start angle
    LocalAxisAdd,   // the same in the plane: the value is added to the start angle
};

}  // namespace engine
