// How a cube travels to the tray.
#pragma once

#include "core/namespaces.h"

namespace Vaskel {

enum class TrayCollectBehaviour {
  Default = 0,
  // Pauses over the tray, and may land in an overflow slot.
  Magnet = 1,
  // One cube of a glued pair.
  Sticky = 2,
};

}  // namespace Vaskel
