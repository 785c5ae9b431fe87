/*
 * Builds the two boxes before the rest of TopBar uses them. Both are 350 wide and sit 434 apart,
 * at 236 and 670, which leaves a gap of 84 between them.
 */
#include "economy/counters/lives_icon_amount_box.h"
#include "ui/bars/top_bar.h"

namespace Vaskel {

void TopBar::OnBuild() {
  constexpr Vec2 kBoxSize{350, 84};
  constexpr float kY = -92;
  Node& bar = GetNode();
  _coinsBox = &bar.AddChild<IconAmountBox>(
      "CoinsBox", At(Anchor::TopLeft, {236, kY}, kBoxSize),
      IconAmountBox::Look{
          .Icon = "icons/coin", .ArriveSound = SoundID::Coin, .Flight = &FlySettings::kCoins});
  _coinsBox->SetCollectTransform(bar.AddChild("CoinsCollectPoint"));
  _livesBox = &bar.AddChild<LivesIconAmountBox>("LivesBox", At(Anchor::TopLeft, {670, kY}, kBoxSize));
}

}  // namespace Vaskel
