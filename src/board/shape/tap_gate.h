// Whether cubes may be tapped: they may unless something holds the gate shut.
#pragma once

#include <memory>

#include "core/namespaces.h"

namespace Vaskel {

// Every blocker takes a hold: the effects, the level's start, a glued pair's flight and the regroup. They
// overlap, and with a switch that each of them set the first of them to end would let taps into the rest.
// A stage that is built takes none, so it begins with taps open once the last stage's blockers have gone.
class TapGate {
 public:
  // Keeps the gate shut while it exists, so a task or a tween that is cancelled can't leave taps blocked.
  using Hold = std::shared_ptr<const void>;

  operator bool() const { return _holds.use_count() == 1; }

  [[nodiscard]] Hold Block() const { return _holds; }

 private:
  const Hold _holds = std::make_shared<char>();
};

}  // namespace Vaskel
