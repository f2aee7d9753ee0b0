#pragma once
// The frame clocks, set by the runtime at the start of each frame. Inside a fixed step
// `deltaTime` reads `fixedDeltaTime`, as per-step code expects.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;           // scaled frame time, seconds
    static inline float unscaledDeltaTime = 0;   // real frame time, capped at maximumDeltaTime
    static inline float fixedDeltaTime = 0.02f;  // physics step, seconds
    static inline double time = 0;               // game time since start; stands at timeScale 0
    static inline double unscaledTime = 0;       // real time since start
    static inline double fixedTime = 0;          // game time of the last fixed step
    static inline float timeScale = 1;           // 0 pauses game time and fixed steps
    static inline int64_t frameCount = 0;        // frames begun so far
    static inline bool inFixedStep = false;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static void Reset();  // back to the start values (a new runtime)
};

}  // namespace engine
