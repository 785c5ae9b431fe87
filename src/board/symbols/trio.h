// How many equal cubes make a match. Shapes, deals and the tray all count in these.
#pragma once

namespace Vaskel {

inline constexpr int kTrio = 3;

}  // namespace Vaskel
