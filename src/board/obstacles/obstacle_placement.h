// Puts a stage's obstacles on its cubes.
#pragma once

#include "core/namespaces.h"

namespace Vaskel {

class ShapeDisplayer;
struct LevelStageConfiguration;

// Chains of one tier, chains of two, ice, then glued pairs. The symbols must be dealt and the surface tested;
// the cubes are dressed afterwards. A shape without room for them all gets fewer.
void AppendObstaclesInfo(ShapeDisplayer& board, const LevelStageConfiguration& stage);

}  // namespace Vaskel
