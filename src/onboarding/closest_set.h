// Which cubes a lesson suggests, and where its hand touches them.
#pragma once

#include <optional>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Vaskel {

class CubeElement;
class ShapeDisplayer;

using SuggestedCubes = std::vector<Handle<CubeElement>>;

// The frontmost cubes that complete the tray's largest group or, with an empty tray, the frontmost trio.
SuggestedCubes PrepareClosestSet(const ShapeDisplayer& board);
// In the board's space: a point that a finger can hit, on the first of the cubes that has one.
std::optional<Vec3> PointToTap(const SuggestedCubes& cubes);
// The cube's world z once the stage's opening spin is over. The front has the smallest.
float RestingDepth(const CubeElement& cube);

}  // namespace Vaskel
