// Random numbers that replay exactly from a seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace pluck {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  // In [min, max); min when that is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  // In [0, 1).
  float Value();
  Quat Rotation();

  // `items` must not be empty.
  template <class Items>
  auto& Pick(Items& items) {
    return items[Index(std::size(items))];
  }
  template <class Items>
  void Shuffle(Items& items) {
    for (std::size_t left = std::size(items); left > 1; --left)
      std::swap(items[left - 1], items[Index(left)]);
  }

 private:
  std::uint64_t Next();
  std::size_t Index(std::size_t count) { return Next() % count; }

  std::uint64_t _state;
};

// The game's stream, seeded by the platform.
RandomStream& Random();
// A stream for decoration, so that retuning a particle effect doesn't change how a seed is dealt.
RandomStream& CosmeticRandom();

}  // namespace pluck
