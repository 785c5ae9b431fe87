/*
 * Keeps the leagues' button on the home view in step with the league system and its engine.
 * OnBuild() sets up a locked and an unlocked look, and RefreshVisuals() picks one of them.
 * Entering the menu renews the subscriptions to the engine's events after a short delay, and a
 * reset drops them. Each timer update then redraws the cup and the caption, which depend on
 * whether the previous league's result is still unclaimed.
 */
#include "leagues/screens/home_button_leagues.h"

#include <utility>

#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/fly/fly_reward.h"
#include "engine/animation/animator.h"
#include "engine/animation/shaker.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/league_system.h"
#include "leagues/screens/view_league_home.h"
#include "ui/kit/home_button.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kRefreshDelay = 400ms;

}  // namespace

void HomeButtonLeagues::OnBuild() {
  const kit::HomeButtonParts parts =
      kit::HomeButton(*this, "OnLeagueClick", "icons/cup_gold", "OnLeagueLockedClick");
  parts.Button.OnClick.Subscribe(this, &HomeButtonLeagues::OnClick);
  // Both looks share a handler, which decides by whether the leagues run.
  parts.LockedButton.OnClick.Subscribe(this, &HomeButtonLeagues::OnClick);
  _holder = &parts.Unlocked;
  _title = &parts.Caption;
  _icon = &parts.Icon;
  _notification = &parts.Notification.Root;
  _lockedVisuals = &parts.Locked;
  _unlockAt = &parts.LockedCaption;
  _lockedUiShaker = &parts.Root.Add<Shaker>();
  _animatedAmount = &parts.Root.Add<AnimatedAmountText>(AnimatedAmountText::Parts{
      .IconScaler = &parts.Icon.GetNode(), .RewardPrefab = FlyReward::Template("icons/star", SoundID::Star)});
  parts.Root.Add<Animator>().AddState("Idle").AddState("available", kit::Clips::Poke(parts.Unlocked),
                                                       Animator::kRest);
}

void HomeButtonLeagues::OnStart() {
  _economySystem = &Get<LeagueSystem>();
  auto& states = Get<StateMachine>();
  states.Menu.SubscribeBegin(this, &HomeButtonLeagues::OnMenuBegin);
  states.StartingReset.SubscribeBegin(this, &HomeButtonLeagues::StopListening);
  GameActionsFlags::LeagueTabVisited().Subscribe(this, [this] { SwitchNotification(false); });
  // The menu may have begun before this subscription, and its event would then be missed.
  if (states.IsIn(states.Menu)) OnMenuBegin();
}

void HomeButtonLeagues::OnScreenShowed() {
  EconomyScreenElement::OnScreenShowed();
  RefreshVisuals();
}

Task<> HomeButtonLeagues::OnMenuBegin() {
  co_await Delay(kRefreshDelay);
  // Each menu visit subscribes anew, so the old subscriptions go first, or the handlers would run
  // twice per event.
  StopListening();
  if (Get<LeagueSystem>().IsRunning()) {
    LeagueController::OnLeagueStarted().Subscribe(this, &HomeButtonLeagues::OnLeagueStarted);
    LeagueController::OnLeagueTimerUpdated().Subscribe(this, &HomeButtonLeagues::OnLeagueTimerUpdated);
  }
  RefreshVisuals();
}

void HomeButtonLeagues::StopListening() {
  LeagueController::OnLeagueStarted().UnsubscribeAll(this);
  LeagueController::OnLeagueTimerUpdated().UnsubscribeAll(this);
}

void HomeButtonLeagues::RefreshVisuals() {
  const auto& leagues = Get<LeagueSystem>();
  const bool isUnlocked = leagues.IsUnlocked().Unlocked;
  _holder->SetActive(isUnlocked);
  _lockedVisuals->SetActive(!isUnlocked);
  _unlockAt->SetParameter("LEVEL", std::to_string(leagues.GetStartingLevelNumber()));
  // The rest asks the engine about its leagues, so it waits until they run.
  if (!leagues.IsRunning()) return;
  SwitchNotification(leagues.PreviousLeagueEnded());
  // Shows the time at once instead of at the next timer event.
  OnLeagueTimerUpdated(Get<LeagueController>().GetCurrentLeagueTimeLeft());
}

void HomeButtonLeagues::OnLeagueStarted() {
  // It goes off again when the league tab is visited.
  SwitchNotification(true);
}

// Until the player has seen how the last league ended, its cup stays, and no new time runs.
void HomeButtonLeagues::OnLeagueTimerUpdated(std::chrono::milliseconds timeLeft) {
  const auto& engine = Get<LeagueController>();
  const bool hasEnded = Get<LeagueSystem>().PreviousLeagueEnded();
  const auto& league = hasEnded ? engine.PreviousLeagueProgressData() : engine.CurrentLeagueProgressData();
  _icon->SetSprite(engine.GetLeagueConfig(league.LeagueIndex).Icon);
  // The old value tells a switch from a repeat. When a league ends, showedTime is true and the
  // term is set once; at the next update it is false and the label is left alone.
  const bool showedTime = std::exchange(_showsTime, !hasEnded);
  if (_showsTime) {
    _title->SetText(LeagueController::GetTimeLeftString(timeLeft));
  } else if (showedTime) {
    _title->SetTerm(ScriptTerms::Leagues::league_title_tuto);
  }
}

void HomeButtonLeagues::OnClick() {
  if (Get<LeagueSystem>().IsRunning()) {
    ViewLeagueHome::Open(true);
  } else {
    _lockedUiShaker->Shake();
  }
}

}  // namespace Vaskel
