// Which screen answers which event of the game.
#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/flow/lesson_analytics.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/end_of_level/popup_eol_part1_stars.h"
#include "economy/shop/screen/view_shop.h"
#include "engine/engine.h"
#include "leagues/league_system.h"
#include "leagues/screens/popup_eol_part2_league.h"
#include "leagues/screens/view_league_home.h"
#include "onboarding/detached/grace_lesson.h"
#include "onboarding/onboarding_manager.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/bars/top_bar.h"
#include "ui/game/view_game.h"
#include "ui/home/view_main_menu.h"
#include "ui/losing/offers/popup_out_of_space.h"
#include "ui/losing/offers/popup_out_of_space_tutorial.h"
#include "ui/losing/offers/popup_out_of_time.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {
namespace {

// Each time the view comes to the top, whoever opened it or closed what covered it.
template <class View>
void KeepTabInStep(void (BottomNavigationMenu::*turnOn)()) {
  // GetScreen finds the view whether or not it is shown, so one subscription at the start is
  // enough. BaseScreen::OnActivated raises the signal before it checks whether the view was
  // already visible, so a return from under a popup counts too.
  UIManager::GetScreen<View>().GetBaseScreen().onActivated.Subscribe(&Get<BottomNavigationMenu>(), turnOn);
}

// The first levels never run out of them; the next few share a small stock, which the popup's press spends.
bool IsContinueFree() {
  const auto& config = Get<GameConfiguration>();
  const int levelIndex = Get<PlayerData>().LevelIndexData.Value();
  // Both bounds are inclusive. With limits of 5 and 8, index 5 is free outright, 6 to 8 are free
  // while at least one free continue is left, and 9 isn't.
  if (levelIndex <= config.ShowSafeOutOfSpaceUntilLevel) return true;
  return PlayerData::FreeContinues() >= 1 && levelIndex <= config.ShowFreeOutOfSpaceUntilLevelIndex;
}

}  // namespace

void UIManager::OnStart() {
  _stateMachine = &Get<StateMachine>();
  _soundManager = &Get<SoundManager>();
  _stateMachine->Menu.SubscribeBegin(this, &UIManager::MENU_OnTrigger_BEGIN);
  _stateMachine->StartingReset.SubscribePrepare(this, &UIManager::STARTING_RESET_OnTrigger_PREPARE);
  _stateMachine->GameEnded.SubscribeBegin(this, &UIManager::GAME_ENDED_OnTrigger_BEGIN);
  _stateMachine->OnTimeFinished.Subscribe(this, &UIManager::OnTimeFinished);
  _stateMachine->OnTrayFull.Subscribe(this, &UIManager::OnTrayFull);
  _stateMachine->ActivePlay.SubscribeBegin(this, &UIManager::KeepPaused);
  Engine::Current().OnCoveredChanged.Subscribe(this, &UIManager::OnCoveredChanged);
  KeepTabInStep<ViewShop>(&BottomNavigationMenu::OnShopTriggerNavigationOn);
  KeepTabInStep<ViewMainMenu>(&BottomNavigationMenu::OnHomeTriggerNavigationOn);
  KeepTabInStep<ViewLeagueHome>(&BottomNavigationMenu::OnLeagueTriggerNavigationOn);
}

void UIManager::MENU_OnTrigger_BEGIN() {
  // HideCurrent has OpenAfter dismiss the top screen before its first wait, a frame or more ahead
  // of the menu's push.
  ShowScreen<ViewMainMenu>({}, {.HideCurrent = true});
  Get<TopBar>().ScheduleShow(true, true, true, true);
}

void UIManager::STARTING_RESET_OnTrigger_PREPARE(GameStateEventSO& state) {
  // Activate gives the lock back even if the view has been closed or opened again meanwhile, so a
  // superseded opening doesn't go on holding the state.
  ShowScreen<ViewGame>(&ViewGame::Setup, {.StateLock = &state});
}

void UIManager::OnTrayFull() {
  // An unfinished grace step that can start takes over the whole event: no losing sound and no
  // popup.
  if (auto& grace = *Get<OnboardingManager>().GetStep<OnboardingStepGrace>();
      grace.CanStart() && !grace.Done()) {
    grace.Activate();
    return;
  }
  PlaySound(&SoundCatalogue::UILose);
  // Outside Classic the free continue isn't looked at, so the ordinary offer opens there at any
  // level.
  if (_stateMachine->GameMode.Value() == GameMode::Classic && IsContinueFree()) {
    ShowScreen<PopupOutOfSpaceTutorial>();
  } else {
    ShowScreen<PopupOutOfSpace>(&PopupOutOfSpace::Setup);
  }
}

void UIManager::OnTimeFinished() {
  PlaySound(&SoundCatalogue::UILose);
  ShowScreen<PopupOutOfTime>(&PopupOutOfTime::Setup);
}

void UIManager::GAME_ENDED_OnTrigger_BEGIN(GameStateEventSO& endedState) {
  VaskelManager::ShowInterstitial();
  // Without the flag nothing is opened from here, while the interstitial is asked for in both
  // cases.
  if (endedState.Flag()) RunWinFlow();
}

void UIManager::RunWinFlow() {
  const auto& config = Get<GameConfiguration>();
  const int levelNumber = Get<PlayerData>().GetLevelNumber();
  LessonAnalytics::TrackEndScreen(levelNumber);
  // The order decides: a level within the limit leaves without an end screen even when the league
  // is unlocked. With a limit of 3, levels 1 to 3 leave at once and level 4 goes on to the league
  // check. The tracking call above runs in either case.
  if (levelNumber <= config.GetSkipEndRewardsUntilLevelNumber()) {
    Get<LevelManager>().LeaveWonLevel(LevelManager::AfterWin::WithoutEndScreens);
  } else if (Get<LeagueSystem>().IsUnlocked()) {
    PlaySound(&SoundCatalogue::UIWin);
    PopupEOLPart2League::Open();
  } else {
    ShowScreen<PopupEOLPart1Stars>();
  }
}

}  // namespace Vaskel
