#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/InputEvent.h"

namespace engine {

/// Where pointer events come from: the window's event loop, or a script in tests and bots.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(int64_t frame, std::vector<InputEvent>& out) = 0;  // events that arrived for this frame
};

}  // namespace engine
