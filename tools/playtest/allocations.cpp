#include "playtest/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

#ifdef PLUCK_SANITIZE

// The sanitizer has an operator new of its own, which it needs for its checks, and calls this for each block.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {  // NOLINT
  ++allocations;
}

#else

// The array and non-throwing forms end up in these.
void* operator new(std::size_t size) {
  ++allocations;
  void* block = std::malloc(size > 0 ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}

#endif

std::uint64_t pluck::AllocationCount() {
  return allocations;
}
