/*
 * Shows what the shop's first ad item pays, and grants it once its ad has been watched.
 * OnShowScreen looks the item up again at each showing, and both the tap and the completion use
 * the pointer it leaves. The popup then lingers for a second before it hides.
 */
#include "economy/shop/popup_free_coins.h"

#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/shop/button_ad.h"
#include "economy/shop/room_for_goods.h"
#include "economy/shop/shop_config.h"
#include "ui/bars/top_bar.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kFlightTime = 1000ms;

}  // namespace

void PopupFreeCoins::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "FreeCoins/Title", .Size = {860, 900}, .RibbonHue = kit::Gold});
  Image& well = kit::Well(frame.Content, Band(Anchor::Top, -230, 440));
  _iconAmount = &well.GetNode().AddChild<IconAmountReward>("Coins", kit::Sized(300, 300));
  _iconAmount->Set("", &GetSprite("icons/coins_2"));

  auto& watch = kit::PushButton(frame.Content, "ButtonAd", At(Anchor::Bottom, {0, 110}, {620, 166}),
                                kit::Blue, "Rewards/Claim", "icons/video");
  _adButton = &watch.GetNode();
  auto& ad = _adButton->Add<ButtonAd>();
  // As every offer of free coins: an ad that could not pay all it shows is refused before it plays.
  watch.OnClick.Subscribe(&ad, [this, &ad] {
    // The item is null until the popup has been shown, and the tap then does nothing. When there
    // is no room, HasRoomFor itself tells the player why.
    if (_freeCoinsStoreItem && HasRoomFor(_freeCoinsStoreItem->Contents())) ad.OnClick();
  });
  ad.OnAdCompleted.Subscribe(this, &PopupFreeCoins::OnRewardedCompleted);
}

void PopupFreeCoins::OnShowScreen() {
  PopupScreen::OnShowScreen();
  _freeCoinsStoreItem = Get<GameConfiguration>().ShopConfig->FreeCoinsItem();
  // A shop that lists no ad item has nothing to offer here, so the popup closes itself.
  if (!_freeCoinsStoreItem) return TriggerHide();
  _iconAmount->Set(_freeCoinsStoreItem->GetPresentationAmount(), nullptr, true);
  // Also brings back the button that a completed ad has hidden in an earlier showing.
  _adButton->SetActive(VaskelManager::RewardedAvailable());
}

Task<> PopupFreeCoins::OnRewardedCompleted() {
  // Goes first, so that no second ad can be started while the popup lingers.
  _adButton->SetActive(false);
  Get<TopBar>().ScheduleShow(true, true, true, true);
  _freeCoinsStoreItem->Grant(&GetNode());
  co_await HideScreenLater(kFlightTime);
}

}  // namespace Vaskel
