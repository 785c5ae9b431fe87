// A canvas with a camera of its own, for what covers the game without being a part of it.
#pragma once

#include "engine/scene/node.h"

namespace pluck {

// Above every layer of the game.
inline constexpr int kOverlayOrder = 10000;
// Above that too: what the platform shows.
inline constexpr int kSystemOverlayOrder = 20000;

// Adds the camera and the canvas to `parent`, and returns the canvas's node.
Node& AddOverlayCanvas(Node& parent, int order);

}  // namespace pluck
