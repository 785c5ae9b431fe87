/*
 * Runs a purchase from the press of the button to the flight of the goods. SetupButtons picks the
 * path by the bundle's type: money goes through the store button, coins through SpendCoins, and
 * both end in CollectBundle, which pairs the paid rewards with the tiles and claims them. The
 * tasks work on copies of CachedSources and onPurchased, not on the widget, which may be gone by
 * then.
 */
#include "economy/shop/bundles/buy_button_wrapper.h"

#include "core/services/game_service_locator.h"
#include "economy/rewards/rewards_ledger.h"
#include "economy/shop/bundles/discount_displayer.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/room_for_goods.h"
#include "economy/shop/spend_coins.h"
#include "economy/shop/store_item.h"
#include "economy/shop/store_manager.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kAfterSpendTime = 0.4s, kBeforeCollectTime = 0.4s;

// A power-up has no counter in the shop to fly to, so its tile has to show that it was given.
void Celebrate(Node& tile) {
  constexpr Seconds kBurstLife = 2s;
  const float size = 2 * tile.Size().y;
  ParticleSystem& stars = kit::StarBurst(tile, kit::Sized(size, size));
  stars.Play();
  stars.GetNode().DestroyAfter(kBurstLife);
}

// Both tasks belong to the store manager, which outlives every widget.
Task<> CollectBundle(const StoreManager& /*owner*/, PaidGoods goods, BuyButtonWrapper::Sources sources) {
  co_await Delay(kBeforeCollectTime);
  RewardsCollection::VisualSources tiles;
  for (const RewardsCollection::Entry& reward : goods->Items()) {
    for (const auto& [entry, tile] : sources) {
      // Sources are keyed by bundle entry and goods by reward, so the two are matched by item. A
      // tile that has been destroyed is skipped, and its reward then has no source here. If two
      // tiles show one item both celebrate, but the reward flies from the later one in the map.
      if (!tile || &entry->EconomyItem() != reward->Key) continue;
      tiles[reward] = tile;
      Celebrate(*tile);
    }
  }
  co_await goods->ClaimAllAndClear(std::move(tiles));
}

Task<> CollectAfterSpend(const StoreManager& owner, PaidGoods goods, BuyButtonWrapper::Sources sources,
                         BuyButtonWrapper::Action onPurchased) {
  co_await Delay(kAfterSpendTime);
  // It isn't awaited, so onPurchased runs 0.4 s after the spending and the goods are claimed about
  // 0.4 s after that.
  CollectBundle(owner, std::move(goods), std::move(sources));
  if (onPurchased) onPurchased();
}

}  // namespace

void BuyButtonWrapper::OnBuild() {
  AddControls(GetNode(), Fill(), At(Anchor::Right, {4, 0}, {160, 160}));
}

void BuyButtonWrapper::AddControls(Node& parent, const Placement& button, const Placement& badge) {
  _buyItemButton = &parent.AddChild<BuyItemButton>(GetNode().Name(), button);
  _discountDisplayer = &GetNode().AddChild<DiscountDisplayer>("Discount", badge);
}

void BuyButtonWrapper::SetupButtons(const Bundle& bundle, Action onPurchased) {
  if (bundle.PurchasableType == PurchasableType::IAP) {
    const auto buy = [this, &bundle, onPurchased = std::move(onPurchased)] {
      BuyForMoney(bundle, onPurchased);
    };
    _buyItemButton->Setup({.Lead = bundle.Cost}, buy);
  } else {
    const auto buy = [this, &bundle, onPurchased = std::move(onPurchased)] {
      BuyForCoins(bundle, onPurchased);
    };
    _buyItemButton->Setup({.Icon = bundle.Icon, .Lead = std::to_string(bundle.CoinsPrice), .InCoins = true},
                          buy);
  }
  _discountDisplayer->Setup(bundle.DiscountPercent);
}

void BuyButtonWrapper::BuyForMoney(const Bundle& bundle, const Action& onPurchased) {
  // The sources are copied as the purchase starts, since the widget and its map may not last until
  // the store answers.
  _buyItemButton->BuyFromStore(bundle, [sources = CachedSources, onPurchased](const PaidGoods& goods) {
    CollectBundle(Get<StoreManager>(), goods, sources);
    if (onPurchased) onPurchased();
  });
}

// The bundle is content, and lives as long as the game.
void BuyButtonWrapper::BuyForCoins(const Bundle& bundle, const Action& onPurchased) {
  // Checked before any coins are spent, so that a refusal costs nothing.
  if (!HasRoomFor(bundle.Contents())) return;
  const auto afterSpend = [self = Handle(this), &bundle, sources = CachedSources, onPurchased] {
    if (self) self->SwitchButton(false);
    // The goods are made as an argument, before the task's first delay, so they are held from the
    // moment of spending and not from the claim.
    CollectAfterSpend(Get<StoreManager>(), OweContentsOf(bundle), sources, onPurchased);
  };
  SpendCoins(bundle.CoinsPrice, afterSpend, true);
}

void BuyButtonWrapper::SwitchButton(bool isOn) {
  _buyItemButton->SwitchButton(isOn);
}

}  // namespace Vaskel
