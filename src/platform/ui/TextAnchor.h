#pragma once

namespace engine {

/// Where content sits in its box: upper, middle or lower row; left, centre or right column.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

inline float AnchorAcross(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }  // 0 left .. 1 right
inline float AnchorDown(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }    // 0 top .. 1 bottom

}  // namespace engine
