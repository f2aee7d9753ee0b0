#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A value that does not fit its field. Thrown by the value codecs; the part of the field below
/// the field itself ("[2].a") is added while the error travels up, and the reader turns it into
/// a ContentError with the file and object.
class ValueError : public std::runtime_error {
public:
    explicit ValueError(const std::string& message) : std::runtime_error(message) {}
    const std::string& path() const { return path_; }
    void Prefix(std::string_view part) { path_.insert(0, part); }  // "[2]" or ".a", outermost last

private:
    std::string path_;
};

}  // namespace engine
