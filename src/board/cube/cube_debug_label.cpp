/*
 * Puts a text label on the effects canvas and, on each late update, moves it to the canvas
 * position of its cube.
 */
#include "board/cube/cube_debug_label.h"

#include "core/services/game_service_locator.h"
#include "engine/ui/label.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel {
namespace {

constexpr Vec2 kSize{140, 40};
constexpr TextStyle kStyle{.Size = 30, .Material = {.Outline = kBlack, .OutlineWidth = 0.12f}};

}  // namespace

Label& CubeDebugLabel::Attach(Node& cube) {
  Node& node = Get<FixedEffectsHolder>().GetNode().AddChild("CubeDebugLabel", Centered({}, kSize));
  node.Add<CubeDebugLabel>(cube);
  return node.Add<Label>(kStyle);
}

void CubeDebugLabel::OnLateUpdate() {
  // The handle tests false once the cube is gone, so the label must leave before the position is
  // read.
  if (!_cube) return GetNode().Destroy();
  GetNode().SetPosition(Get<FixedEffectsHolder>().GetCanvasPosition(_cube->Position()).Position);
}

}  // namespace Vaskel
