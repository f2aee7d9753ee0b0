#pragma once
// The wait before reloading an advert after consecutive load failures: 2, 4, 8, 16, 32, then 64 s.
#include <algorithm>
#include <cstdint>

namespace VEXA {

constexpr float RetryDelay(int32_t retryAttempt) {  // seconds of game clock
    return static_cast<float>(1 << std::clamp(retryAttempt, 0, 6));
}

}  // namespace VEXA
