// Stock motions, which keep a waiting screen alive.
#pragma once

#include "engine/animation/animation.h"
#include "ui/kit/host.h"

namespace Vaskel::kit {

// For the states of an Animator. Each moves the node given.
namespace Clips {

// These loop.
AnimationClip Pulse(Node& node, float scale = 1.06f, Seconds period = 1.2s);
// Up from where the node stands now, so not for a node that a row or a column places.
AnimationClip Bob(Node& node, float height = 14, Seconds period = 2s);
AnimationClip Spin(Node& node, Seconds period);
// A jump and a wiggle that ask for a tap.
AnimationClip Poke(Node& node);
// A swell as something arrives.
AnimationClip Bump(Node& node);
// From a little smaller, overshooting.
AnimationClip PopIn(Node& node);

}  // namespace Clips

// These play whenever the node is active.
Animation& Pulse(Node& node, float scale = 1.06f, Seconds period = 1.2s);
Animation& Bob(Node& node, float height = 14, Seconds period = 2s);
Animation& PokeEvery(Node& node, Seconds period = 4s);
Animation& PopIn(Node& node);
// This waits for Play.
Animation& Poke(Node& node);

}  // namespace Vaskel::kit
