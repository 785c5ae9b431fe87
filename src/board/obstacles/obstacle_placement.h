// The three obstacles as a set: read from the content, and put on a stage's cubes.
#pragma once

#include "core/namespaces.h"

namespace pluck {
class Assets;
class Json;
}  // namespace pluck

namespace Vaskel {

struct LevelStageConfiguration;
class ShapeDisplayer;
class ShapeDisplayerConfiguration;

// From content/config/obstacles.json.
void ReadObstacles(const Json& json, const Assets& assets, ShapeDisplayerConfiguration& config);

// Chains of one tier, chains of two, ice, then glued pairs. The symbols must be dealt and the surface tested;
// the cubes are dressed afterwards. A shape without room for them all gets fewer.
void AppendObstaclesInfo(ShapeDisplayer& board, const LevelStageConfiguration& stage);

}  // namespace Vaskel
