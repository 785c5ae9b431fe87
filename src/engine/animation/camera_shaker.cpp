#include "engine/animation/camera_shaker.h"

#include "engine/render/camera.h"

namespace pluck {
namespace {

// The two axes swing out of step, so that the picture doesn't slide along one line.
constexpr float kVerticalPace = 1.37f;

}  // namespace

void CameraShaker::Shake(Seconds duration, float amplitude, float frequency, bool unscaledTime) {
  _wave = {duration, frequency};
  _amplitude = amplitude;
  _unscaledTime = unscaledTime;
  Show();
}

void CameraShaker::OnDisable() {
  _wave = {};
  Show();
}

void CameraShaker::OnLateUpdate() {
  if (!IsShaking()) return;
  _wave.Elapsed += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  Show();
}

void CameraShaker::Show() const {
  if (auto* camera = GetNode().GetComponent<Camera>()) {
    camera->ShakeOffset = Vec2(_wave.Value(), _wave.Value(kVerticalPace)) * _amplitude;
  }
}

}  // namespace pluck
