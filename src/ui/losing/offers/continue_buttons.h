// The two ways to go on with a level that is about to be lost: for coins, or for an ad.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "ui/losing/loose_reason.h"

namespace Vaskel {

class BaseMenuScreen;
class BuyItemButton;

// They hang from the top of their node, the coins first. Either closes the popup that holds them.
class ContinueButtons : public Component {
 public:
  static constexpr Vec2 kButtonSize{660, 162};
  // What each button adds to a popup's height.
  static constexpr float kPitch = 181;

  enum class AdOffer { Always, WhenShortOfCoins };

  explicit ContinueButtons(BaseMenuScreen& popup) : _popup(popup) {}

  void Setup(LooseReason reason, AdOffer adOffer);
  void SwitchButtons(bool isActive);
  bool CanAfford() const;
  bool ShowsAdButton() const;

 protected:
  void OnBuild() override;

 private:
  void OnCoinsPress();
  void OnAdCompleted();
  void ContinueLevel();

  BaseMenuScreen& _popup;
  BuyItemButton* _coinsBuyButton = nullptr;
  BuyItemButton* _adBuyButton = nullptr;
  LooseReason _reason = LooseReason::OutOfSpace;
  // As it is shown.
  int _price = 0;
};

}  // namespace Vaskel
