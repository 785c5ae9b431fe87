// Which screen answers which event of the game.
#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/flow/lesson_analytics.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/bars/top_bar.h"
#include "ui/game/view_game.h"
#include "ui/home/view_main_menu.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {
namespace {

// Each time the view comes to the top, whoever opened it or closed what covered it.
template <class View>
void KeepTabInStep(void (BottomNavigationMenu::*turnOn)()) {
  UIManager::GetScreen<View>().GetBaseScreen().onActivated.Subscribe(&Get<BottomNavigationMenu>(), turnOn);
}

}  // namespace

void UIManager::OnStart() {
  _stateMachine = &Get<StateMachine>();
  _soundManager = &Get<SoundManager>();
  _stateMachine->Menu.SubscribeBegin(this, &UIManager::MENU_OnTrigger_BEGIN);
  _stateMachine->StartingReset.SubscribePrepare(this, &UIManager::STARTING_RESET_OnTrigger_PREPARE);
  _stateMachine->GameEnded.SubscribeBegin(this, &UIManager::GAME_ENDED_OnTrigger_BEGIN);
  KeepTabInStep<ViewMainMenu>(&BottomNavigationMenu::OnHomeTriggerNavigationOn);
}

void UIManager::MENU_OnTrigger_BEGIN() {
  ShowScreen<ViewMainMenu>({}, {.HideCurrent = true});
  Get<TopBar>().ScheduleShow(true, true, true, true);
}

void UIManager::STARTING_RESET_OnTrigger_PREPARE(GameStateEventSO& state) {
  ShowScreen<ViewGame>(&ViewGame::Setup, {.StateLock = &state});
}

void UIManager::GAME_ENDED_OnTrigger_BEGIN(GameStateEventSO& endedState) {
  VaskelManager::ShowInterstitial();
  if (endedState.Flag()) RunWinFlow();
}

void UIManager::RunWinFlow() {
  const auto& config = Get<GameConfiguration>();
  const int levelNumber = Get<PlayerData>().GetLevelNumber();
  LessonAnalytics::TrackEndScreen(levelNumber);
  if (levelNumber <= config.GetSkipEndRewardsUntilLevelNumber()) {
    Get<LevelManager>().EndLevel(true);
    return;
  }
  Get<LevelManager>().EndLevel(levelNumber <= config.GetSkipBackHomeUntilLevelNumber());
}

}  // namespace Vaskel
