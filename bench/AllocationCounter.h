#pragma once
// Counts the heap blocks the program asks for: the benchmark binary replaces the global allocator.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}  // namespace bench
