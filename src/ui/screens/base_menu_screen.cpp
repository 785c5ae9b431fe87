/*
 * Takes a screen through opening, coming to the top and closing, between the BaseScreen on its
 * node, the UIManager and the opener's callbacks. OnCreate links it to the BaseScreen, and OnStart
 * fetches the services that the later steps use. _phase decides what a step may do: a screen
 * closed before it was shown still leaves the stack and calls its opener back, but skips OnClosed.
 */
#include "ui/screens/base_menu_screen.h"

#include <utility>

#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "onboarding/onboarding_manager.h"
#include "ui/bars/top_bar.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {

BaseScreen& BaseMenuScreen::GetBaseScreen() const {
  // The node must already hold a BaseScreen, as the result isn't checked; AddScreen adds it before
  // the controller.
  return *GetNode().GetComponent<BaseScreen>();
}

void BaseMenuScreen::SetBackButton(Button& button) const {
  GetBaseScreen().cancelSelection = button;
}

void BaseMenuScreen::OnCreate() {
  BaseScreen& screen = GetBaseScreen();
  screen.onShow.Subscribe(this, &BaseMenuScreen::OnBaseScreenInitialShow);
  screen.onHide.Subscribe(this, &BaseMenuScreen::OnBaseScreenHidden);
  screen.onActivated.Subscribe(this, [this](BaseScreen& /*screen*/) {
    // An activation before OnShowScreen is passed over, because OnShowScreen calls OnActivateOnTop
    // itself.
    if (_phase == OpenPhase::Shown) OnActivateOnTop();
  });
}

void BaseMenuScreen::OnStart() {
  _uiManager = &Get<UIManager>();
  _gameManager = &Get<GameManager>();
  _levelManager = &Get<LevelManager>();
  _playerData = &Get<PlayerData>();
  _stateMachine = &Get<StateMachine>();
  _soundManager = &Get<SoundManager>();
}

void BaseMenuScreen::OnBaseScreenInitialShow(BaseScreen& screen) {
  if (screen.IsTransitioning()) GetNode().GetComponent<CanvasGroup>()->SetAlpha(0);
}

void BaseMenuScreen::OnShowScreen() {
  // Set before the callbacks, so that one which closes the screen again still leads to OnClosed.
  _phase = OpenPhase::Shown;
  OnActivateOnTop();
  // Cleared before the callbacks: the last opening's result is gone, and one that a callback sets
  // now is kept.
  Result = nullptr;
  OnShowCallbacks.Invoke(*this);
  if (_showInterstitialAtStart) VaskelManager::ShowInterstitial();
  OnShowedCallbacks.Invoke();
  _uiManager->OnScreenShown(*this);
}

void BaseMenuScreen::OnActivateOnTop() {
  OnActivatedCallbacks.Invoke();
  if (_needsCoinsBar || _needsLivesBar) {
    Get<TopBar>().ScheduleShow(_needsCoinsBar, _needsLivesBar, _canAddCoins, _canAddLives);
  } else {
    Get<TopBar>().ScheduleHide();
  }
  Get<OnboardingManager>().Pause(!_pauseTutorial);
}

void BaseMenuScreen::OnDeactivated() {
  OnDeactivatedCallbacks.Invoke();
}

void BaseMenuScreen::TriggerHide() {
  if (Result) Result->Handled = true;
  if (!IsOpen()) return;
  // The phase is Closed before any callback runs, so a TriggerHide from within one returns at the
  // check above. The old phase is kept for the last step.
  const bool wasShown = std::exchange(_phase, OpenPhase::Closed) == OpenPhase::Shown;
  ServiceLocator::Get<ScreenManager>().Remove(GetBaseScreen());
  OnHiddenCallbacks.Invoke(Result);
  // One that hasn't started yet was never shown, and holds nothing.
  if (_uiManager) _uiManager->OnScreenClosed(*this, _isBeingDismissed);
  if (wasShown) OnClosed();
}

Task<> BaseMenuScreen::HideScreenLater(Seconds delay) {
  // If the screen closes and opens again during the delay, the numbers differ, and the old timer
  // leaves the new opening alone.
  const int opening = _openings;
  co_await Delay(std::chrono::round<std::chrono::milliseconds>(delay));
  if (opening == _openings) TriggerHide();
}

void BaseMenuScreen::Dismiss() {
  _isBeingDismissed = true;
  // One that was never shown was never set up either, so its own closing has nothing to undo.
  if (_phase == OpenPhase::Shown) TriggerHide();
  // Named with its class, so it skips the overrides and closes a screen whose own TriggerHide
  // refused, or one that was only pushed. If the call above did close it, this one stops at the
  // IsOpen check.
  BaseMenuScreen::TriggerHide();
  _isBeingDismissed = false;
}

bool BaseMenuScreen::IsOverPlay() const {
  return IsPlay(_stateMachine->CurrentState());
}

bool BaseMenuScreen::IsPlay(const GameStateEventSO* state) const {
  const StateMachine& states = *_stateMachine;
  return state == &states.ActivePlay || state == &states.Pause || state == &states.StartingContinue;
}

}  // namespace Vaskel
