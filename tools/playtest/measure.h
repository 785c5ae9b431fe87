// What frames cost, in real time and in allocations.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace pluck {

class Playtest;

struct Measurement {
  using Milliseconds = std::chrono::duration<double, std::milli>;

  Milliseconds Median{}, P99{};
  // In all the frames together.
  std::uint64_t Allocations = 0;
  // Of the last frame, when they were drawn.
  std::optional<int> DrawCalls;
};

enum class Drawing { Off, On };

// Runs that many frames, at least one.
Measurement Measure(Playtest& playtest, int frames, Drawing drawing = Drawing::Off);

}  // namespace pluck
