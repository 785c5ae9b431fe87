// Keyframed motion of some nodes, with events. An Animation or an Animator plays it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace pluck {

// What a track moves. X and Y are the anchored position. Turn is in degrees about z, Pitch about x and Yaw
// about y; a node takes only one of the three. Alpha is that of the node's group, or else of its image or
// label.
enum class Channel { X, Y, Z, Turn, Pitch, Yaw, Scale, ScaleX, ScaleY, Alpha };

// Keys are {seconds, value}. The clip lasts until its last key or event.
//
//   AnimationClip().Animate(lid, Channel::Turn, {{0, 0}, {0.2f, 30}, {0.5f, 0}}).Event(0.2s, [this] {
//   Creak(); })
class AnimationClip {
 public:
  struct Track {
    // A given node; or else the descendant of that name; or else the player's own node.
    std::optional<Handle<Node>> Given;
    std::string Name;
    Channel What = Channel::Scale;
    Curve Keys;
  };
  struct Cue {
    Seconds At;
    std::function<void()> Call;
  };

  AnimationClip& Animate(Channel channel, Curve keys) {
    return Add({std::nullopt, {}, channel, std::move(keys)});
  }
  AnimationClip& Animate(Node& node, Channel channel, Curve keys) {
    return Add({node, {}, channel, std::move(keys)});
  }
  AnimationClip& Animate(std::string descendant, Channel channel, Curve keys) {
    return Add({std::nullopt, std::move(descendant), channel, std::move(keys)});
  }
  AnimationClip& Event(Seconds at, std::function<void()> call);
  // Holds the last pose until then.
  AnimationClip& Lasting(Seconds length);
  AnimationClip& Looping();

  const std::vector<Track>& Tracks() const { return _tracks; }
  const std::vector<Cue>& Cues() const { return _cues; }
  Seconds Length() const { return _length; }
  bool Loops() const { return _loops; }

 private:
  AnimationClip& Add(Track track);

  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
  Seconds _length{};
  bool _loops = false;
};

}  // namespace pluck
