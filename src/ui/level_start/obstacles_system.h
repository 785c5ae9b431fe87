// Introduces each kind of obstacle the first time that a level starts with it.
#pragma once

#include <memory>
#include <string>

#include "core/saved/saved_keys.h"
#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class ObstacleBehaviour;
class ObstacleInfo;

class ObstaclesSystem : public LateStartSystem {
 public:
  static std::string SeenObstacleKey(const std::string& id) { return SavedKeys::SeenObstacle.With(id); }

  void Register() override;

  // For the stage at which the level starts. Ends when the last card that was due has closed.
  Task<> CheckInitialPopups();
  // An obstacle counts as seen only once its card has closed.
  Task<> CheckInitialPopupFor(std::shared_ptr<ObstacleInfo> obstacleInfo,
                              std::shared_ptr<const ObstacleBehaviour> obstacleConfig, int demoTierNumber);
};

}  // namespace Vaskel
