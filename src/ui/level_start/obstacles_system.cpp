/*
 * Shows the cards for chains, ice and glue one after another, as far as the stage has them and the
 * player hasn't seen them. Each card is awaited before the next is considered, and a key in the
 * settings store remembers it.
 */
#include "ui/level_start/obstacles_system.h"

#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_service_locator.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "ui/level_start/popup_new_obstacle.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr int kChainDemoTier = 1, kIceDemoTier = 5, kGlueDemoTier = 1;

}  // namespace

void ObstaclesSystem::Register() {
  GameServiceLocator::Register(*this);
}

Task<> ObstaclesSystem::CheckInitialPopups() {
  const LevelStageConfiguration stage = GameModeLayer::Get().GetCurrentLevelData().Stage();
  // The stage is a copy, but this is a reference that is used again after each wait, so the
  // configuration has to stay in place until the last card has closed.
  const ShapeDisplayerConfiguration& config = *Get<GameConfiguration>().ShapeDisplayerConfig;
  if (stage.ChainX1 > 0 || stage.ChainX2 > 0) {
    co_await CheckInitialPopupFor(std::make_shared<ObstacleInfo>(false), config.ChainObstacleConfig,
                                  kChainDemoTier);
  }
  if (stage.Ice > 0) {
    co_await CheckInitialPopupFor(std::make_shared<ObstacleInfo>(false), config.IceObstacleConfig,
                                  kIceDemoTier);
  }
  if (stage.StickyPairs > 0) {
    co_await CheckInitialPopupFor(std::make_shared<ObstacleInfoSticky>(true), config.StickyBehaviourConfig,
                                  kGlueDemoTier);
  }
}

// The pointers are taken by value because the coroutine outlives the call's arguments while the
// card is open.
Task<> ObstaclesSystem::CheckInitialPopupFor(std::shared_ptr<ObstacleInfo> obstacleInfo,
                                             std::shared_ptr<const ObstacleBehaviour> obstacleConfig,
                                             int demoTierNumber) {
  SettingsStore& saved = Ports::Current().Settings;
  const std::string key = SeenObstacleKey(obstacleConfig->Id);
  // Only the presence of the key counts, not its value.
  if (saved.Has(key)) co_return;
  co_await UIManager::ShowScreenWithResponse<PopupNewObstacle>(
      [=](PopupNewObstacle& popup) { popup.Setup(obstacleInfo, *obstacleConfig, demoTierNumber); });
  // Written after the wait, so if the game quits with the card open, the card comes again.
  saved.Set(key, 1);
}

}  // namespace Vaskel
