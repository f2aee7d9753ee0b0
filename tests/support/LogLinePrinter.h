#pragma once
// Lets test failures show log lines as text.
#include <ostream>

#include "platform/core/Log.h"

namespace engine {

inline void PrintTo(const LogLine& line, std::ostream* out) {
    const char* names[] = {"Info", "Warning", "Error"};
    *out << names[static_cast<int>(line.level)] << " \"" << line.text << "\"";
}

}  // namespace engine
