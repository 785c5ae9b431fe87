// Counts what this thread takes from the heap.
#pragma once

#include <cstdint>

namespace pluck {

// Only differences mean anything.
std::uint64_t AllocationCount();

}  // namespace pluck
