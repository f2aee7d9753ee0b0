#pragma once
#include <cstdint>

namespace benchalloc {

/// Calls of the global operator new so far in this program (replaced in AllocationCounter.cpp).
uint64_t AllocationCount();

}  // namespace benchalloc
