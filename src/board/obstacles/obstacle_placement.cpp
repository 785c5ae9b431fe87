/*
 * Creates the three obstacle behaviours from their sections of the content and later has them
 * dress a stage's cubes. The behaviours are stored in the board configuration, so ReadObstacles
 * must have filled it before AppendObstaclesInfo runs.
 */
#include "board/obstacles/obstacle_placement.h"

#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/services/game_service_locator.h"
#include "engine/content/json.h"

namespace Vaskel {

void ReadObstacles(const Json& json, const Assets& assets, ShapeDisplayerConfiguration& config) {
  json.Only({"chain", "ice", "sticky"});
  config.ChainObstacleConfig = std::make_shared<ChainObstacleBehaviour>(json["chain"], assets);
  config.IceObstacleConfig = std::make_shared<IceObstacleBehaviour>(json["ice"], assets);
  config.StickyBehaviourConfig = std::make_shared<StickyBehaviour>(json["sticky"], assets);
}

void AppendObstaclesInfo(ShapeDisplayer& board, const LevelStageConfiguration& stage) {
  const ShapeDisplayerConfiguration& config = *Get<GameConfiguration>().ShapeDisplayerConfig;
  // The kinds share this one list. What is placed earlier narrows the choice for what follows.
  const CubeList cubes = board.GetCubesList();
  config.ChainObstacleConfig->AppendChainInfos(cubes, stage.ChainX1, 1);
  config.ChainObstacleConfig->AppendChainInfos(cubes, stage.ChainX2, 2);
  config.IceObstacleConfig->AppendIceInfos(cubes, stage.Ice, IceObstacleBehaviour::kMaxTier);
  // Glue needs two free cubes side by side and passes over those that already hold an obstacle.
  config.StickyBehaviourConfig->AppendStickyInfos(cubes, stage.StickyPairs);
}

}  // namespace Vaskel
