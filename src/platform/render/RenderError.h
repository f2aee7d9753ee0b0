#pragma once
// The one error type of the drawing backend: a failed SDL call or an unreadable art or font file.
#include <stdexcept>
#include <string>

namespace engine {

class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& message) : std::runtime_error(message) {}
    static RenderError FromSdl(const std::string& what);  // "what: <SDL_GetError text>"
};

}  // namespace engine
