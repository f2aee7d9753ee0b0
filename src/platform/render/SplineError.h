#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// A sprite shape refused a change to its spline (a point too close to a neighbour).
class SplineError : public std::invalid_argument {
public:
    explicit SplineError(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace engine
