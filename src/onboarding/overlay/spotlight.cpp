/*
 * Draws a shade with a hole from one holed picture and four plain ones round it, and takes the
 * touches that fall on the shade. Touches inside the hole are not its own.
 */
#include "onboarding/overlay/spotlight.h"

#include "engine/ui/canvas_group.h"
#include "ui/kit/basics.h"

namespace Vaskel {
namespace {

// Past the edges of any screen, wherever the hole is.
constexpr float kReach = 3000;
constexpr Color kShade = kit::Colors::Dim.WithAlpha(0.68f);

}  // namespace

void Spotlight::OnBuild() {
  _shade = &GetNode().Add<CanvasGroup>();
  kit::Picture(*this, Fill(), _shape == Shape::Round ? "shapes/hole" : "shapes/hole_rounded", kShade)
      .Fitting = Image::Fit::Stretch;
  // The top and bottom pieces are 6000 wide and take in the corners; the side ones are only as
  // high as the hole. Nothing overlaps, since the translucent shade would look darker there.
  const Placement kSides[] = {
      {Anchor::TopLeft, Anchor::TopRight, Anchor::Bottom, {}, {2 * kReach, kReach}},
      {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Top, {}, {2 * kReach, kReach}},
      {Anchor::BottomLeft, Anchor::TopLeft, Anchor::Right, {}, {kReach, 0}},
      {Anchor::BottomRight, Anchor::TopRight, Anchor::Left, {}, {kReach, 0}},
  };
  for (const Placement& side : kSides)
    kit::Picture(*this, side, "white", kShade).Fitting = Image::Fit::Stretch;
}

void Spotlight::SetTransparent(bool transparent) {
  _shade->SetAlpha(transparent ? 0 : 1);
}

bool Spotlight::Contains(Vec2 local) const {
  const Rect& hole = GetNode().LocalRect();
  // A round hole 200 wide has a radius of 100, so a touch at (60, 90), about 108 from the middle,
  // is blocked.
  return _shape == Shape::Round ? glm::length(local) > hole.Size().x / 2 : !hole.Contains(local);
}

}  // namespace Vaskel
