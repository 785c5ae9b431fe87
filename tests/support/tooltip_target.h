// Where the lessons' tooltip points, as a finger would tap it.
#pragma once

namespace Vaskel {

class CubeElement;

// The cube that a tap at the tip of the tooltip's pointer would take, if any.
CubeElement* CubeUnderTooltip();

}  // namespace Vaskel
