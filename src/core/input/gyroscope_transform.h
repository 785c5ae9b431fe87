// Reads how the device is held.
#pragma once

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Vaskel {

class GyroscopeTransform : public Component {
 public:
  // Euler angles, each in [0, 360).
  static Vec3 AccGetter() { return ToEuler(QuatAccGetter()); }
  static Quat QuatAccGetter();
  // As it was when the scene began.
  Quat StartingAttitude() const { return _quatLerpingAttitude; }

 private:
  void OnStart() override { _quatLerpingAttitude = QuatAccGetter(); }

  Quat _quatLerpingAttitude = kNoRotation;
};

}  // namespace Vaskel
