// Plays one clip.
#pragma once

#include "engine/animation/clip_player.h"

namespace pluck {

class Animation : public Component {
 public:
  enum class Start { OnPlay, OnEnable };

  explicit Animation(AnimationClip clip, Start start = Start::OnPlay)
      : _player(std::move(clip)), _start(start) {}

  // From the beginning, unless it is playing already.
  void Play();
  // Leaves the nodes as they stand, and rewinds.
  void Stop();
  void Rewind() { _player.Rewind(); }
  // Poses the nodes for the present time, or for the one given.
  void Sample() { Sample(_player.Elapsed()); }
  void Sample(Seconds time);
  // Stops in the first pose.
  void Reset();

  bool IsPlaying() const { return _player.IsPlaying(); }
  Seconds Length() const { return _player.Length(); }

  // Plays on while the game's time stands still.
  bool Unscaled = false;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void OnUpdate() override { _player.Advance(Unscaled ? Time::UnscaledDelta() : Time::Delta()); }
  ClipPlayer& BoundPlayer();

  ClipPlayer _player;
  Start _start;
};

}  // namespace pluck
