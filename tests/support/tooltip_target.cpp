#include "support/tooltip_target.h"

#include "board/shape/shape_input_handler.h"
#include "core/services/game_service_locator.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/screens/ui_camera.h"

namespace Vaskel {

// The spotlight stands where the tooltip points, whether it is lit or not.
CubeElement* CubeUnderTooltip() {
  const Vec3 target = Get<TooltipManager>().GetNode().Find("Round")->Position();
  return Get<ShapeInputHandler>().CubeAt(Vec2(Get<UICamera>().WorldToScreenPoint(target)));
}

}  // namespace Vaskel
