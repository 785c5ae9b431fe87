/*
 * Builds the game systems, starts them, and passes the scene's lifecycle events on to them.
 * Creation registers the services, and StartGame then starts the systems, waits a frame and enters
 * the first state. Both ways of starting a level, the play button and the developer console, end
 * in StartFromFirstStage. That sets the stage and then lets the state machine do the rest.
 */
#include "core/flow/game_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/timer/time_system.h"
#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "devconsole/dev_console.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/combo/combo_box_system.h"
#include "economy/lives/lives_system.h"
#include "economy/lives/popup_get_more_lives.h"
#include "economy/power_ups/power_ups_system.h"
#include "economy/shop/offers/context_offers_config.h"
#include "economy/shop/offers/impulse_offer_system.h"
#include "economy/shop/store_manager.h"
#include "engine/engine.h"
#include "features/chapters/chapter_reward_system.h"
#include "features/daily_gift/daily_gift_system.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "features/dice/feature_dice_system.h"
#include "features/road/road_system.h"
#include "leagues/league_system.h"
#include "onboarding/onboarding_manager.h"
#include "ui/level_start/obstacles_system.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr int kTargetFrameRate = 60;

// Systems subscribe to the states as they start, so their order is part of the game's behaviour: time, lives,
// chapter rewards, power-ups, daily gift, road, boosters and win streak, obstacles, dice, daily puzzles,
// combo box, leagues, impulse offer.
std::vector<std::unique_ptr<LateStartSystem>> CreateSystems() {
  // The order of this list is also the order in which the systems are registered, started,
  // destroyed and told of quitting.
  std::vector<std::unique_ptr<LateStartSystem>> systems;
  systems.push_back(std::make_unique<TimeSystem>());
  systems.push_back(std::make_unique<LivesSystem>());
  systems.push_back(std::make_unique<ChapterRewardSystem>());
  systems.push_back(std::make_unique<PowerUpsSystem>());
  systems.push_back(std::make_unique<DailyGiftSystem>());
  systems.push_back(std::make_unique<RoadSystem>());
  systems.push_back(std::make_unique<BoostersAndWinStreakSystem>());
  systems.push_back(std::make_unique<ObstaclesSystem>());
  systems.push_back(std::make_unique<FeatureDiceSystem>());
  systems.push_back(std::make_unique<DailyPuzzlesSystem>());
  systems.push_back(std::make_unique<ComboBoxSystem>());
  systems.push_back(std::make_unique<LeagueSystem>());
  systems.push_back(std::make_unique<ImpulseOfferSystem>());
  return systems;
}

void StartFromFirstStage() {
  auto& states = Get<StateMachine>();
  // Set before the state changes, so that whatever reacts to StartingReset already reads stage 0.
  Get<PlayerData>().LevelStageData.Set(0);
  states.GoToState(states.StartingReset);
}

}  // namespace

void GameManager::OnCreate() {
  // Comes before the systems are created, so that the configuration can be looked up from their
  // constructors on.
  GameServiceLocator::Register(_configuration);
  _systems = CreateSystems();
  GameServiceLocator::Register(*this);
  // Registering is a pass of its own, apart from the OnStart calls in StartGame, so a system that
  // starts can count on the later ones in the list being registered too.
  for (const auto& system : _systems) system->Register();
  Engine::Current().TargetFrameRate = kTargetFrameRate;
  Engine::Current().RunInBackground = false;
}

Task<> GameManager::StartGame() {
  for (const auto& system : _systems) system->OnStart();
  _configuration.ContextOffersConfig->Init();
  Get<StoreManager>().InitializePurchasing();
  // The rest of the scene starts, and subscribes to the states, in this frame.
  co_await NextFrame();
  auto& states = Get<StateMachine>();
  // When an onboarding step takes over, the menu state isn't entered here, as that would pull the
  // player out of the lesson.
  const bool lessonTakesOver = Get<OnboardingManager>().TryActivateNextStep();
  if (!lessonTakesOver) states.GoToState(states.Menu);

  DevConsole& console = DevConsole::Instance();
  console.ExtractConfigurations(*_configuration.ShapeDisplayerConfig);
  console.ExtractConfigurations(_configuration);
  console.ExtractConfigurations(*this);
  // Subscribed only after the first state is chosen, so a console restart can't come before the
  // systems have started.
  console.OnRestartLevel.Subscribe(this, &GameManager::OnDevRestartLevel);
}

void GameManager::OnDestroy() {
  for (const auto& system : _systems) system->OnDestroy();
}

// A hook that fails mustn't keep the others from saving.
void GameManager::OnApplicationQuit() {
  RunGuarded([&] { OnQuitting.Invoke(); });
  // The guard is around each call rather than the loop, so a failure costs only that one system's
  // hook.
  for (const auto& system : _systems) RunGuarded([&] { system->OnApplicationQuit(); });
}

bool GameManager::RemoteConfigInitialized() const {
  // With FakeRemoteConfig set, this is true even if the real configuration never arrives.
  return VaskelManagerInitializer::IsInitialized() || _configuration.FakeRemoteConfig;
}

void GameManager::OnUserStartCurrentLevel() {
  // Only this way in asks for lives; the console's restart goes ahead without any.
  if (Get<LivesSystem>().HasLives()) {
    StartFromFirstStage();
  } else {
    UIManager::ShowScreen<PopupGetMoreLives>();
  }
}

void GameManager::OnDevRestartLevel() {
  // Checked before anything is changed, so a refused restart leaves the onboarding, the mode and
  // the saved level as they were.
  if (CustomLevel > kHighestCustomLevel) {
    Log::Warning(fmt::format("Level {} isn't started: the levels that can be counted go up to {}",
                             CustomLevel, kHighestCustomLevel));
    return;
  }
  Get<OnboardingManager>().Reset();
  // The corrected number is written back to the field, so 0 or -5 becomes 1 and starts index 0.
  CustomLevel = std::max(CustomLevel, 1);
  // The mode and the level index must both be in place before StartFromFirstStage, since the state
  // change sets the new level going. Level 12 is stored as index 11.
  Get<StateMachine>().GameMode.Set(GameMode::Classic);
  Get<PlayerData>().LevelIndexData.Set(CustomLevel - 1);
  StartFromFirstStage();
}

int GameManager::GetCurrentLevelDbIndex() const {
  // The saved index keeps growing past the end of the table, while this result stays within it, so
  // different levels can share one position.
  return _configuration.LevelsDB->GetLevel(Get<PlayerData>().LevelIndexData.Value()).DbIndex;
}

}  // namespace Vaskel
