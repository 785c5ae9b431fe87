// Shakes the picture of the camera on its node.
#pragma once

#include "engine/animation/shake_wave.h"
#include "engine/scene/node.h"

namespace pluck {

class CameraShaker : public Component {
 public:
  // `amplitude` is in world units, and `frequency` in swings a second.
  void Shake(Seconds duration, float amplitude, float frequency, bool unscaledTime = true);
  bool IsShaking() const { return !_wave.IsOver(); }

 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  void Show() const;

  ShakeWave _wave;
  float _amplitude = 0;
  bool _unscaledTime = true;
};

}  // namespace pluck
