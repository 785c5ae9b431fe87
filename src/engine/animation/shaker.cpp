/*
 * Swings a node about its resting position, and lands on it when the wave ends.
 */
#include "engine/animation/shaker.h"

namespace pluck {

void Shaker::Shake(Seconds duration) {
  Stop();
  _rest = _shown = GetNode().LocalPosition();
  _wave = {duration, _frequency};
}

void Shaker::Stop() {
  if (IsShaking()) Displace(Vec3(0));
  _wave = {};
}

void Shaker::OnLateUpdate() {
  if (!IsShaking()) return;
  _wave.Elapsed += Time::UnscaledDelta();
  Displace(_reach * _wave.Value());
}

void Shaker::Displace(Vec3 offset) {
  Node& node = GetNode();
  // A position other than the one last shown was set from elsewhere, and becomes the new rest.
  if (node.LocalPosition() != _shown) _rest = node.LocalPosition();
  _shown = node.SetLocalPosition(_rest + offset).LocalPosition();
}

}  // namespace pluck
