#include "playtest/measure.h"

#include <algorithm>
#include <vector>

#include "playtest/allocations.h"
#include "playtest/playtest.h"

namespace pluck {

Measurement Measure(Playtest& playtest, int frames, Drawing drawing) {
  if (frames < 1) throw PlaytestError("There must be a frame to measure");
  // The first picture also loads the textures and the shaders, which is no part of a frame's cost.
  if (drawing == Drawing::On) playtest.Draw();

  Measurement result;
  std::vector<Measurement::Milliseconds> times(static_cast<std::size_t>(frames));
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto& time : times) {
    const auto start = std::chrono::steady_clock::now();
    playtest.RunFrames(1);
    if (drawing == Drawing::On) result.DrawCalls = playtest.Draw();
    time = std::chrono::steady_clock::now() - start;
  }
  result.Allocations = AllocationCount() - allocationsBefore;

  std::ranges::sort(times);
  result.Median = times[times.size() / 2];
  result.P99 = times[(times.size() * 99 - 1) / 100];
  return result;
}

}  // namespace pluck
