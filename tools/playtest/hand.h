// The tutorial's hand, as the player sees it.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace pluck {

struct SeenHand {
  // Its fingertip, or the middle of its swipe, in pixels from the top left.
  Vec2 At;
  bool Swipes = false;
};

// Nothing while it is hidden.
std::optional<SeenHand> FindHand();

}  // namespace pluck
