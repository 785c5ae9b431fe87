// The pointing hand's picture and its tap, which both of the tutorial's hands use.
#pragma once

#include "core/namespaces.h"
#include "engine/animation/animation_clip.h"

namespace Vaskel {

struct HandArt {
  // The fingertip stands on the parent's origin.
  static HandArt Build(Node& parent);

  // The finger lifts, presses, and a ring spreads from it.
  AnimationClip Tap() const;

  Node& Hand;
  Node& Ripple;
};

}  // namespace Vaskel
