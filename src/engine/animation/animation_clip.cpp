/*
 * Builds a clip call by call, keeping its events sorted by time and its length at the latest key,
 * event or requested hold.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace pluck {

AnimationClip& AnimationClip::Event(Seconds at, std::function<void()> call) {
  // Cues with equal times stay in the order in which they were added.
  _cues.insert(std::ranges::upper_bound(_cues, at, {}, &Cue::At), {at, std::move(call)});
  return Lasting(at);
}

AnimationClip& AnimationClip::Lasting(Seconds length) {
  _length = std::max(_length, length);
  return *this;
}

AnimationClip& AnimationClip::Looping() {
  _loops = true;
  return *this;
}

AnimationClip& AnimationClip::Add(Track track) {
  return Lasting(Seconds(_tracks.emplace_back(std::move(track)).Keys.EndTime()));
}

}  // namespace pluck
