// Gets the player out of a stage that obstacles have made impossible.
#pragma once

#include <span>

#include "core/namespaces.h"
#include "engine/base/object.h"

namespace Vaskel {

class CubeElement;

// Unless the free cubes of the board and those in the tray hold three of a kind, all ice melts, and the
// chains that nothing is left to break fall off.
void RescueFromDeadEnd(std::span<CubeElement* const> boardCubes,
                       std::span<const Handle<CubeElement>> trayCubes);

}  // namespace Vaskel
