/*
 * Shows a bundle's coins large on the left and everything else as small tiles in a tray. The main
 * tile is built once and set again by each Setup, while the grid in the tray is made anew, because
 * its columns and cells depend on the number of tiles.
 */
#include "economy/shop/bundles/featured_bundle_buy_item.h"

#include "core/tools/extentions.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/shop/store_item.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// Up to this many tiles stand large in one row; more take two.
constexpr int kTilesInOneRow = 3;
constexpr float kLargeTile = 170, kSmallTile = 124;

}  // namespace

void FeaturedBundleBuyItem::OnBuild() {
  Node& room = BuildCard(kit::Purple.Of("shop/banner"));
  Node& coins = kit::Group(room, "Coins", At(Anchor::Left, {175, 0}, {270, 270}));
  kit::Rays(coins, kit::Sized(390, 390), kWhite);
  kit::Sparkles(coins, Fill());
  _mainIconAmount = &coins.AddChild<IconAmountReward>("Main", Fill());
  _tray = &kit::Picture(room, Fill({.Left = 350}), "shapes/rounded_40", kit::Colors::Ivory).GetNode();
}

void FeaturedBundleBuyItem::Setup(const Bundle& bundle, Action onPurchased) {
  Extentions::DestroyChildren(*_tray);
  InitCachedSources();
  _title->SetTerm(bundle.Name);
  ShowBanner(bundle);

  if (const Entry* coins = bundle.HasCoins()) {
    ShowOn(*_mainIconAmount, *coins, std::to_string(coins->GetValue()), bundle.Icon);
  } else {
    // The main tile still shows the bundle's picture, but stands for no entry and so gets no
    // source.
    _mainIconAmount->Set("", bundle.Icon);
  }

  std::vector<const Entry*> smalls = bundle.GetPowerUps();
  // Lives come last among the small tiles and count towards the size of the grid.
  if (const Entry* lives = bundle.HasInfiniteLife()) smalls.push_back(lives);
  const int count = static_cast<int>(smalls.size());
  const bool oneRow = count <= kTilesInOneRow;
  const float size = oneRow ? kLargeTile : kSmallTile;
  // Rounded up so that two rows hold them all: four tiles take two columns, and seven take four,
  // as 4 and 3.
  const int columns = oneRow ? kTilesInOneRow : (count + 1) / 2;
  _verticalSmallsContainer = &kit::Grid(*_tray, Fill(), columns, Vec2(size), {20, 10}).GetNode();
  for (const Entry* entry : smalls) AddSmallTile(*_verticalSmallsContainer, *entry, size);
  SetupButtons(bundle, std::move(onPurchased));
}

}  // namespace Vaskel
