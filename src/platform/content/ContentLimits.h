#pragma once
// How large and deep one content file may be. Our files stay far below these (nesting 16,
// objects nested 7 deep, a few hundred components, tens of colliders); the limits stop a
// hostile or broken file before it exhausts the stack, the memory or the physics engine.
#include <cstddef>

namespace engine::ContentLimits {

inline constexpr int kJsonDepth = 128;                 // arrays and objects inside one another
inline constexpr int kObjectDepth = 40;                // objects under objects, template copies included
inline constexpr std::size_t kObjects = 10000;         // objects of one file, template copies included
inline constexpr std::size_t kComponents = 40000;      // components of one file, template copies included
inline constexpr std::size_t kColliders = 1000;        // colliders of one file: overlapping ones cost memory quadratically

}  // namespace engine::ContentLimits
