#include "support/tooltip_target.h"

#include <cstdlib>

#include "board/shape/shape_input_handler.h"
#include "core/services/game_service_locator.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "playtest/playtest.h"
#include "ui/screens/ui_camera.h"

namespace Vaskel {

// The spotlight stands where the tooltip points, whether it is lit or not.
CubeElement* CubeUnderTooltip() {
  const Vec3 target = Get<TooltipManager>().GetNode().Find("Round")->Position();
  return Get<ShapeInputHandler>().CubeAt(Vec2(Get<UICamera>().WorldToScreenPoint(target)));
}

std::optional<Vec2> DrawnTooltipTip(pluck::Playtest& game) {
  Node& tooltip = *Get<TooltipManager>().GetNode().Find("Tooltip");
  if (!tooltip.IsActiveInHierarchy()) return std::nullopt;
  const pluck::Screenshot with = game.Picture();
  const Vec3 scale = tooltip.LocalScale();
  tooltip.SetLocalScale(Vec3(0));
  const pluck::Screenshot without = game.Picture();
  tooltip.SetLocalScale(scale);

  // The rows that the tooltip changes, from the top.
  const auto changed = [&](int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * with.Size.x + x) * 3;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(with.Rgb[at + channel] - without.Rgb[at + channel]) > 8) return true;
    }
    return false;
  };
  // The middle of the changed pixels in a row, if any.
  const auto middleOf = [&](int y) -> std::optional<Vec2> {
    float sum = 0;
    int count = 0;
    for (int x = 0; x < with.Size.x; ++x) {
      if (changed(x, y)) {
        sum += static_cast<float>(x);
        ++count;
      }
    }
    return count ? std::optional(Vec2(sum / static_cast<float>(count), static_cast<float>(y))) : std::nullopt;
  };
  int top = 0, bottom = with.Size.y - 1;
  while (top <= bottom && !middleOf(top)) ++top;
  while (bottom >= top && !middleOf(bottom)) --bottom;
  if (top > bottom) return std::nullopt;

  // The pointer is narrower than the box, which spans its row from one corner to the other.
  const auto width = [&](int y) {
    int count = 0;
    for (int x = 0; x < with.Size.x; ++x) count += changed(x, y) ? 1 : 0;
    return count;
  };
  const int tipRow = width(top) <= width(bottom) ? top : bottom;
  return middleOf(tipRow);
}

}  // namespace Vaskel
