#pragma once
#include <stdexcept>

namespace engine {

// A settings store that could not be opened or written; the message names the file or the key.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
