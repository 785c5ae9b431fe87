// The direction in which things are lined up or scrolled: left to right, or top to bottom.
#pragma once

namespace pluck {

enum class Axis { Horizontal, Vertical };

// The component of a vector that lies along the axis.
constexpr int Along(Axis axis) {
  return axis == Axis::Horizontal ? 0 : 1;
}

// Whether going on along the axis raises that component or lowers it.
constexpr float Onward(Axis axis) {
  return axis == Axis::Horizontal ? 1 : -1;
}

}  // namespace pluck
