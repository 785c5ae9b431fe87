// Processor time, which unlike the wall clock's doesn't count the waits for a busy machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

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

inline Milliseconds Median(std::vector<Milliseconds> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace pluck
