#include "features/dice/screen_feature_dice.h"

#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/buy_item_button.h"
#include "engine/localization/localization.h"
#include "features/dice/dice_game_manager.h"
#include "features/dice/feature_dice_system.h"

namespace Vaskel {

void ScreenFeatureDice::OnStart() {
  PopupScreen::OnStart();
  Get<GameConfiguration>().FeatureDiceConfig->StateUpdatedEvent.Subscribe(this,
                                                                          &ScreenFeatureDice::OnStateUpdated);
}

// The free throw may come back while the screen waits with the ad's armed: it is armed in its place.
void ScreenFeatureDice::OnStateUpdated() {
  const auto& dice = Get<FeatureDiceSystem>();
  const bool isFreeReady = !dice.IsCollectedFree() || dice.HasPaidAdThrow();
  if (IsOpen() && _canExit && _buttonsHolder->IsActiveSelf() && isFreeReady != _armedFree) PrepareLaunch();
}

void ScreenFeatureDice::OnShowScreen() {
  PopupScreen::OnShowScreen();
  Get<FeatureDiceSystem>().OnDisplayed();
}

void ScreenFeatureDice::Show(bool hideAfterLaunch) {
  SetCanExit(true);
  _cachedHideAfterFree = hideAfterLaunch;
  _diceGameManager->OnPrepareLaunch = [this] { OnPrepareLaunch(); };
  PrepareLaunch();
}

void ScreenFeatureDice::PrepareLaunch() {
  _diceGameManager->PrepareLaunch([this] { OnLaunch(); }, [this] { OnLaunchCompleted(); });
}

void ScreenFeatureDice::OnPrepareLaunch() {
  const auto& dice = Get<FeatureDiceSystem>();
  // A throw that an ad has paid for, and that a kill kept from landing, is offered as the free one is.
  _armedFree = !dice.IsCollectedFree() || dice.HasPaidAdThrow();
  _buttonsHolder->SetActive(true);
  _coinsBuyButton->SetActive(_armedFree);
  // A free throw that is back by the press needs no ad: the refill check arms it in this frame.
  _adBuyButton->SetupAdPurchase(
      nullptr, Translate("Life & Reward/dice_button"),
      [this] {
        Get<FeatureDiceSystem>().BookAdThrowPaid();
        if (IsOpen()) _diceGameManager->Launch(true);
      },
      [] { return Get<FeatureDiceSystem>().IsCollectedFree(); }, "Life & Reward/dice_free_back");
  if (_armedFree) _adBuyButton->GetNode().SetActive(false);
}

void ScreenFeatureDice::OnLaunch() {
  SetCanExit(false);
  _buttonsHolder->SetActive(false);
}

void ScreenFeatureDice::OnLaunchCompleted() {
  SetCanExit(true);
  const auto& dice = Get<FeatureDiceSystem>();
  if (_cachedHideAfterFree || dice.CollectedAd() ||
      (dice.IsCollectedFree() && !VaskelManager::RewardedAvailable())) {
    TriggerHide();
  } else {
    PrepareLaunch();
  }
}

void ScreenFeatureDice::SetCanExit(bool canExit) {
  _canExit = canExit;
  _skipButton->SetActive(canExit);
}

// Not while the ad for a throw plays: its end throws the die here.
void ScreenFeatureDice::TriggerHide() {
  if (_canExit && !VaskelManager::RewardedPlaying()) PopupScreen::TriggerHide();
}

}  // namespace Vaskel
