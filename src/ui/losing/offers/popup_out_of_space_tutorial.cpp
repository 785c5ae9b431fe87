#include "ui/losing/offers/popup_out_of_space_tutorial.h"

#include <string>
#include <utility>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/buy_item_button.h"
#include "engine/ui/label.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/localization/script_localization.h"
#include "ui/losing/offers/tray_picture.h"

namespace Vaskel {

void PopupOutOfSpaceTutorial::OnShowScreen() {
  PopupScreen::OnShowScreen();
  _spent = false;
  Setup();
  if (IsFirstLevel()) VaskelManagerProxy::GameAnalyticsTutorialPerLevel("12", "prompt_2");
}

void PopupOutOfSpaceTutorial::Setup() {
  _tray->Refresh();
  _coinsBuyButton->Setup({.Amount = ScriptLocalization::Menu::Continue()}, [this] { OnContinuePress(); });
  Get<TooltipManager>().ShowHand(Following(*_handTarget), true, HandState::Tap);
  // The stock that this continue will draw on, as it stands until the press.
  if (UsesStock()) _freeCount->SetText(std::to_string(PlayerData::FreeContinues().Value()));
}

void PopupOutOfSpaceTutorial::OnClosed() {
  PopupScreen::OnClosed();
  Get<TooltipManager>().Hide();
}

void PopupOutOfSpaceTutorial::OnContinuePress() {
  if (IsOpen() && IsFirstLevel()) VaskelManagerProxy::GameAnalyticsTutorialPerLevel("13", "continue_1");
  OnEndPress();
}

void PopupOutOfSpaceTutorial::OnEndPress() {
  if (!IsOpen()) return;
  // Spent at the press, in the frame of the continue: a quit or a kill before it leaves the stock whole.
  PlayerInt& stock = PlayerData::FreeContinues();
  if (UsesStock() && !std::exchange(_spent, true) && stock > 0) stock.Set(stock - 1);
  // Once the continue is asked for, the close leaves the level to it.
  Get<LevelManager>().OnLosingOutOfSpaceContinuePress();
  TriggerHide();
}

bool PopupOutOfSpaceTutorial::UsesStock() const {
  return _playerData->LevelIndexData.Value() > Get<GameConfiguration>().ShowSafeOutOfSpaceUntilLevel;
}

bool PopupOutOfSpaceTutorial::IsFirstLevel() const {
  return _playerData->LevelIndexData.Value() == 0;
}

}  // namespace Vaskel
