// Shakes its node's position for a while: the answer to a refused tap.
#pragma once

#include "engine/animation/shake_wave.h"
#include "engine/scene/node.h"

namespace pluck {

class Shaker : public Component {
 public:
  static constexpr Seconds kRefusalTime{0.35f};

  // `reach` is in the parent's units. The default suits a widget.
  explicit Shaker(Vec3 reach = {14, 0, 0}, float frequency = 10) : _reach(reach), _frequency(frequency) {}

  // In real time. Whatever else moves the node meanwhile has the last word on where it comes to rest.
  void Shake(Seconds duration = kRefusalTime);
  void Stop();
  bool IsShaking() const { return !_wave.IsOver(); }

 protected:
  void OnDisable() override { Stop(); }

 private:
  void OnLateUpdate() override;
  void Displace(Vec3 offset);

  Vec3 _reach;
  float _frequency;
  ShakeWave _wave;
  Vec3 _rest{0}, _shown{0};
};

}  // namespace pluck
