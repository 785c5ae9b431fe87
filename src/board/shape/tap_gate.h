// Whether cubes may be tapped: a switch that anybody may set, and the holds of the effects that are running.
#pragma once

#include <memory>

#include "core/namespaces.h"

namespace Vaskel {

// Effects overlap each other, a regroup and a level's start. With the switch alone, the first of them to end
// would let taps into the rest.
class TapGate {
 public:
  // Keeps the gate shut while it exists, so a task that is cancelled can't leave taps blocked.
  using Hold = std::shared_ptr<const void>;

  TapGate& operator=(bool isOn) {
    _isOn = isOn;
    return *this;
  }
  operator bool() const { return _isOn && _holds.use_count() == 1; }

  [[nodiscard]] Hold Block() const { return _holds; }

 private:
  bool _isOn = false;
  const Hold _holds = std::make_shared<char>();
};

}  // namespace Vaskel
