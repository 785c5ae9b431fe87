/*
 * Fills a table of 55 entries from the seed, mixes it in four passes, and then makes each draw by
 * subtracting the entry 21 places further on.
 */
#include "features/daily_puzzles/schedule/subtractive_random.h"

#include <cstdlib>
#include <utility>

namespace Vaskel {
namespace {

constexpr int kModulus = 2147483647;
constexpr int kSeedBase = 161803398;
constexpr std::size_t kSeedStride = 21, kWarmUpLag = 30;
constexpr int kWarmUpPasses = 4;

// Wraps a negative difference back into range: 3 - 5 gives 2147483645.
int Subtract(int a, int b) {
  return a < b ? a - b + kModulus : a - b;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
  int previous = _table[kEntries] = kSeedBase - std::abs(seed);
  int next = 1;
  for (std::size_t i = 1; i < kEntries; ++i) {
    // 21 and 55 share no factor, so the 54 steps fill entries 1 to 54 once each.
    _table[kSeedStride * i % kEntries] = next;
    previous = std::exchange(next, Subtract(previous, next));
  }
  for (int pass = 0; pass < kWarmUpPasses; ++pass) {
    for (std::size_t i = 1; i <= kEntries; ++i) {
      _table[i] = Subtract(_table[i], _table[1 + (i + kWarmUpLag) % kEntries]);
    }
  }
}

// Every entry is below the modulus, so the result is below the count.
int SubtractiveRandom::Next(int count) {
  // Both places wrap from 55 to 1, which skips entry 0.
  _first = _first % kEntries + 1;
  _second = _second % kEntries + 1;
  _table[_first] = Subtract(_table[_first], _table[_second]);
  return static_cast<int>(_table[_first] * (1.0 / kModulus) * count);
}

}  // namespace Vaskel
