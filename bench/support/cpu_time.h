// Processor time, which unlike the wall clock's doesn't count the waits for a busy machine.
#pragma once

#include <chrono>
#include <ctime>

namespace pluck {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Of all threads, so that a software renderer's are counted.
inline Milliseconds CpuTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

template <class Work>
Milliseconds CpuTimeOf(const Work& work) {
  const Milliseconds start = CpuTime();
  work();
  return CpuTime() - start;
}

}  // namespace pluck
