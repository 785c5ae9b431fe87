/*
 * Builds the screen's nodes and stores the pointers that the rest of the class switches on and
 * off. The dice manager has to exist before the throw button, which subscribes with it.
 */
#include "features/dice/screen_feature_dice.h"

#include "core/services/game_service_locator.h"
#include "economy/shop/buy_item_button.h"
#include "features/dice/dice_game_manager.h"
#include "features/dice/feature_dice_system.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void ScreenFeatureDice::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  _canAddCoins = _canAddLives = false;

  kit::Backdrop(*this);
  kit::Rays(*this, kit::Sized(1700, 1700), kit::Colors::Mist.WithAlpha(0.45f));
  _diceGameManager = &GetNode().AddChild<DiceGameManager>("Dice");
  kit::Ribbon(*this, At(Anchor::Top, {0, -290}, {760, 160}), "Dice/Title");

  _buttonsHolder = &kit::Group(*this, "Buttons", At(Anchor::Bottom, {0, 290}, {660, 190}));
  auto& free = kit::PushButton(*_buttonsHolder, "ThrowButton", Fill(), kit::Green, "Dice/Throw", "icons/die");
  // Read at the press: a throw already paid for with an ad is launched as the ad's, so it does not
  // start a new period.
  free.OnClick.Subscribe(_diceGameManager,
                         [this] { _diceGameManager->Launch(Get<FeatureDiceSystem>().HasPaidAdThrow()); });
  _coinsBuyButton = &free.GetNode();
  kit::Pulse(*_coinsBuyButton, 1.04f);
  // Shares the group with the throw button; OnPrepareLaunch leaves one of them showing.
  _adBuyButton = &_buttonsHolder->AddChild<BuyItemButton>("_adBuyButton", kit::Sized(660, 180));

  _closeButton = &kit::CloseButton(*this, "_skipButton", At(Anchor::TopRight, {-90, -90}, {120, 120}));
  _skipButton = &_closeButton->GetNode();
}

}  // namespace Vaskel
