#include "ui/game/view_game.h"

#include "board/timer/time_system.h"
#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/state/state_machine.h"
#include "ui/game/timer_widget.h"
#include "ui/options/popup_options.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void ViewGame::OnStart() {
  BaseMenuScreen::OnStart();
  auto& timer = Get<TimeSystem>();
  timer.SubscribeTextBox(*_timerText);
  timer.OnTimeEnding.Subscribe(this, &ViewGame::OnTimeEnding);
  _stateMachine->StartingContinue.SubscribePrepare(this, &ViewGame::CheckTimeEndingIndicator);
  _stateMachine->Menu.SubscribeBegin(this, &ViewGame::TriggerHide);
}

void ViewGame::OnDestroy() {
  if (Has<TimeSystem>()) Get<TimeSystem>().UnsubscribeTextBox();
}

void ViewGame::OnShowScreen() {
  BaseMenuScreen::OnShowScreen();
  VaskelManager::ShowBanner();
}

void ViewGame::OnBaseScreenHidden(BaseScreen& screen) {
  BaseMenuScreen::OnBaseScreenHidden(screen);
  VaskelManager::HideBanner();
}

void ViewGame::Setup() {
  CheckTimeEndingIndicator();
}

// Before play and once the level is won or ended the options have nothing for a level to offer, and would
// stay open over its start or its celebration.
const Node& ViewGame::Timer() const {
  return _timerWidget->GetNode();
}

void ViewGame::OnOptionsClick() {
  if (!IsOverPlay() || !IsPlay(_stateMachine->AskedState()) || Get<LevelInPlay>().IsWinBooked()) return;
  UIManager::ShowScreen<PopupOptions>();
}

// The timer widget flashes the label.
void ViewGame::OnTimeEnding(bool activated) {
  if (activated) PlaySound(&SoundCatalogue::GamePlayTimeFinishing);
}

void ViewGame::CheckTimeEndingIndicator() {
  _timerWidget->CheckTimeEndingIndicator(false);
}

}  // namespace Vaskel
