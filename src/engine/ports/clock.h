// The device's local clock.
#pragma once

#include "engine/base/time.h"

namespace pluck {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

}  // namespace pluck
