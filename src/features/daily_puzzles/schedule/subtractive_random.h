// Knuth's subtractive generator, which gives every device the same schedule for a month.
#pragma once

#include <array>
#include <cstddef>

namespace Vaskel {

class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int seed);

  // From 0 to count - 1.
  int Next(int count);

 private:
  static constexpr std::size_t kEntries = 55;

  // Entry 0 is not used.
  std::array<int, kEntries + 1> _table{};
  std::size_t _first = 0, _second = 21;
};

}  // namespace Vaskel
