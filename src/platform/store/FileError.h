#pragma once
#include <stdexcept>

namespace engine {

// A data-folder path that was refused or a file operation that failed; the message names the path.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
