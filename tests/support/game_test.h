// A fixture that runs the real game scene over the shipped content, without the start scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "support/engine_test.h"
#include "support/lessons.h"

namespace Vaskel {

//   _ports.Settings.Set("LEVEL_INDEX", 11);
//   Launch();
//   Enter(States().StartingReset);
class GameTest : public EngineTest {
 protected:
  explicit GameTest(Lessons lessons = Lessons::Done);
  ~GameTest() override;

  // Starts the game over the saved data of _ports, and runs it until its first state has begun. A game that
  // was running is killed without its quit hooks.
  void Launch();
  // Quits properly, and launches again.
  void Relaunch();
  // The first half of Launch: a new engine, configuration and bridge, and no scene.
  void RestartWithConfig();

  // Runs frames until `done`, for at most `patience` of game time. False when that ran out.
  bool RunUntil(const std::function<bool()>& done, Seconds patience = 30s);
  // Asks for the state and runs until it has begun.
  void Enter(GameStateEventSO& state, bool flag = false);

  static StateMachine& States() { return Get<StateMachine>(); }
  static PlayerData& Player() { return Get<PlayerData>(); }
  GameConfiguration& Config() const { return *_config; }

  // For each launch: changes the configuration before the scene is built.
  std::function<void(GameConfiguration&)> _adjustConfig;
  // For each launch: the remote configuration, as JSON, that arrives before the scene is built.
  std::string _remoteConfig;

 private:
  std::unique_ptr<GameConfiguration> _config;
};

}  // namespace Vaskel
