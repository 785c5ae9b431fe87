/*
 * Prepares the popup at each showing and settles its answer. Result starts as "not home", so
 * hiding by the play button needs no code of its own; only the home button replaces it, and it
 * drops the booster choice as well.
 */
#include "economy/boosters/popup_level_offer.h"

#include "core/flow/game_mode_layer.h"
#include "core/services/game_service_locator.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/win_streak/popup_win_streak_unlock.h"
#include "economy/win_streak/win_streak_widget.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void PopupLevelOffer::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // Must precede FitFrame, which sizes the frame by whether this holder is active.
  _winStreakHolder->SetActive(_winStreakWidget->Setup());
  FitFrame();
  GameModeLayer::Get().SetLevelTitle(*_levelTitle, *_levelTitleDailyPuzzles);
  Result = std::make_shared<OfferBoosterResponse>(false);
}

void PopupLevelOffer::OnHomePress() {
  if (!IsOpen()) return;
  Get<BoostersAndWinStreakSystem>().ResetBoosterOffer();
  // Set before the hide begins, so that the answer is in place by then.
  Result = std::make_shared<OfferBoosterResponse>(true);
  TriggerHide();
}

void PopupLevelOffer::OnWinStreakInfoPress() {
  if (IsOpen()) UIManager::ShowScreen<PopupWinStreakUnlock>();
}

}  // namespace Vaskel
