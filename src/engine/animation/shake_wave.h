// A swing to and fro that dies away.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace pluck {

struct ShakeWave {
  Seconds Length{};
  // Swings a second.
  float Frequency = 0;
  Seconds Elapsed{};

  bool IsOver() const { return Elapsed + kTimeTolerance >= Length; }
  // From -1 to 1, and 0 once it is over. `pace` scales the frequency.
  float Value(float pace = 1) const {
    if (IsOver()) return 0;
    const float fade = 1 - Elapsed / Length;
    return std::sqrt(fade) * std::sin(2 * std::numbers::pi_v<float> * Frequency * pace * Elapsed.count());
  }
};

}  // namespace pluck
