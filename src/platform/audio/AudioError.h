#pragma once
#include <stdexcept>

namespace engine {

// A sound file or recipe that cannot be read or written, or an audio device that cannot be
// opened; the message names the file (or device) and the problem.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
