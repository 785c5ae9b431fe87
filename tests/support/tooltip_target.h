// Where the lessons' tooltip points, as a finger would tap it.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace pluck {
class Playtest;
}

namespace Vaskel {

class CubeElement;

// The cube that a tap at the tooltip's target would take, if any.
CubeElement* CubeUnderTooltip();

// The tip of the tooltip's pointer as it is drawn in this frame, in pixels from the top left: of what the
// tooltip adds to the picture, the end of its pointer, away from the box. Nothing while no tooltip is drawn.
std::optional<Vec2> DrawnTooltipTip(pluck::Playtest& game);

}  // namespace Vaskel
