#include "engine/animation/animation.h"

namespace pluck {

void Animation::Play() {
  if (IsPlaying()) return;
  Rewind();
  BoundPlayer().Play();
}

void Animation::Stop() {
  _player.Stop();
  Rewind();
}

void Animation::Sample(Seconds time) {
  BoundPlayer().Sample(time);
}

void Animation::Reset() {
  Stop();
  Sample();
}

void Animation::OnEnable() {
  if (_start == Start::OnEnable) Play();
}

// Names are looked up at first use, since the nodes may be made after the component.
ClipPlayer& Animation::BoundPlayer() {
  if (!_player.IsBound()) _player.Bind(GetNode());
  return _player;
}

}  // namespace pluck
