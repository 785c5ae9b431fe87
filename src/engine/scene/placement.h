// Where a node's rectangle lies in its parent's. Units are the canvas's, and +y is up.
#pragma once

#include "engine/base/math.h"

namespace pluck {

// Points of a rectangle, as fractions of its size from the bottom left.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Placement {
  Vec2 AnchorMin = Anchor::Center;
  Vec2 AnchorMax = Anchor::Center;
  // The point of its own rectangle at which the node stands, and about which it turns and scales.
  Vec2 Pivot = Anchor::Center;
  // From the anchor to the pivot.
  Vec2 Position{0, 0};
  // Added to the span between the anchors.
  Vec2 Size{0, 0};

  Placement WithPivot(Vec2 pivot) const { return {AnchorMin, AnchorMax, pivot, Position, Size}; }
};

// A rectangle whose middle is `position` away from the parent's `anchor`.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size = {}) {
  return {anchor, anchor, Anchor::Center, position, size};
}

inline Placement Centered(Vec2 position, Vec2 size = {}) {
  return At(Anchor::Center, position, size);
}

// The parent's whole rectangle, less a margin.
inline Placement Fill(Insets margin = {}) {
  return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Center,
          Vec2(margin.Left - margin.Right, margin.Bottom - margin.Top) * 0.5f,
          -Vec2(margin.Left + margin.Right, margin.Top + margin.Bottom)};
}

// A band as wide as the parent, less `margin` on each side, whose middle is `y` above the parent's `anchor`.
inline Placement Band(Vec2 anchor, float y, float height, float margin = 0) {
  return {{0, anchor.y}, {1, anchor.y}, Anchor::Center, {0, y}, {-2 * margin, height}};
}

}  // namespace pluck
