// The root of the game scene: it owns the game systems and sets the game going.
#pragma once

#include <memory>
#include <vector>

#include "core/saved/player_data.h"
#include "core/services/late_start_system.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

class GameConfiguration;

class GameManager : public Component {
 public:
  // Registers the configuration as a service along with itself.
  explicit GameManager(GameConfiguration& configuration) : _configuration(configuration) {}

  // The level number that the developer console's restart starts. A lower one counts as the first.
  int CustomLevel = 1;
  // The restart refuses a higher one, so that the index of the level after it is still held.
  static constexpr int kHighestCustomLevel = PlayerData::kHighestCount;
  // Raised before the systems' quit hooks, so that what a handler pays the player still reaches them.
  Signal<> OnQuitting;

  bool RemoteConfigInitialized() const;
  // The play button: starts the current level, in the current mode, from its first stage.
  void OnUserStartCurrentLevel();
  void OnDevRestartLevel();
  // Where the current level's record stands in the level table.
  int GetCurrentLevelDbIndex() const;

 private:
  void OnCreate() override;
  void OnStart() override { StartGame(); }
  void OnDestroy() override;
  void OnApplicationQuit() override;
  Task<> StartGame();

  GameConfiguration& _configuration;
  std::vector<std::unique_ptr<LateStartSystem>> _systems;
};

}  // namespace Vaskel
