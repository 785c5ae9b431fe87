/*
 * Sets up the streak widget with its sample bar at each showing, and stores the accepted result
 * before hiding, so whoever awaits the popup finds it.
 */
#include "economy/win_streak/popup_win_streak_unlock.h"

#include "core/services/game_actions_flags.h"
#include "economy/win_streak/win_streak_widget.h"

namespace Vaskel {

void PopupWinStreakUnlock::OnShowScreen() {
  PopupScreen::OnShowScreen();
  Setup();
}

void PopupWinStreakUnlock::Setup() {
  _winStreakWidget->Setup(true);
}

void PopupWinStreakUnlock::OnStartClick() {
  Result = std::make_shared<YesNoResult>(true);
  GameActionsFlags::WinStreakStarted().Invoke();
  TriggerHide();
}

}  // namespace Vaskel
