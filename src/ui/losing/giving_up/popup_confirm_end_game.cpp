#include "ui/losing/giving_up/popup_confirm_end_game.h"

#include <utility>

#include "core/flow/level_manager.h"
#include "core/services/game_service_locator.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/boosters/sop_boosters_display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "ui/bars/top_bar.h"
#include "ui/losing/giving_up/losses_display.h"

namespace Vaskel {
namespace {

constexpr Seconds kHeartBreakTime = 0.8s;

}  // namespace

void PopupConfirmEndGame::Setup(std::string_view actionButtonText, std::function<void()> onAction,
                                bool showSopBoosters) {
  _continueButtonText->SetText(actionButtonText);
  _onContinue = std::move(onAction);
  SwitchButtons(true);
  _continueButton->SetActive(!showSopBoosters);
  _boostersDisplay->GetNode().SetActive(showSopBoosters);
  if (showSopBoosters) _boostersDisplay->Setup();
  _losses->Setup();
  FitFrame();
}

void PopupConfirmEndGame::SwitchButtons(bool isActive) {
  _buttons->Interactable = isActive;
}

// Boosters chosen for a restart that is called off mustn't be spent on the next level, unasked.
void PopupConfirmEndGame::OnKeepPlayingPress() {
  Get<BoostersAndWinStreakSystem>().ResetBoosterOffer();
  TriggerHide();
}

// The loss is booked at the press, and the heart breaks before the level is left, so that the player sees
// what leaving costs.
Task<> PopupConfirmEndGame::OnHomePress() {
  SwitchButtons(false);
  _losses->StopFollowing();
  if (Get<LevelManager>().GiveUp()) {
    _losses->BreakHeart();
    Get<TopBar>().ScheduleShow(false, true, true, false);
    co_await Delay(kHeartBreakTime);
  }
  if (!IsOpen()) co_return;
  _onContinue();
  TriggerHide();
}

}  // namespace Vaskel
