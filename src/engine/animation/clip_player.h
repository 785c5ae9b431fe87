// A clip, the nodes that it moves, and how far it has played.
#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace pluck {

class ClipPlayer {
 public:
  explicit ClipPlayer(AnimationClip clip) : _clip(std::move(clip)) {}

  // Finds the tracks' nodes from `root` and notes how they stand. Throws for a name that isn't there.
  void Bind(Node& root);
  bool IsBound() const { return _bindings.size() == _clip.Tracks().size(); }
  // Puts the nodes back as Bind found them.
  void Restore() const;

  void Play();
  void Stop() { _playing = false; }
  void Rewind();
  // Poses the nodes, and raises no event.
  void Sample(Seconds time) const;
  // An event may stop or rewind the player.
  void Advance(Seconds delta);

  bool IsPlaying() const { return _playing; }
  Seconds Elapsed() const { return _time; }
  Seconds Length() const { return _clip.Length(); }

 private:
  struct Binding {
    Handle<Node> Target;
    Channel What;
    float RestValue;
    Quat RestRotation;
    Vec3 RestScale;
  };

  void RaiseEvents();

  AnimationClip _clip;
  std::vector<Binding> _bindings;
  Seconds _time{};
  std::size_t _nextCue = 0;
  bool _playing = false;
};

}  // namespace pluck
