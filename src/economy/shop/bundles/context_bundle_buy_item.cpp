/*
 * Deals a bundle onto a tray with up to three groups: coins, a grid of power-ups and lives. AddFor
 * fixes the slots and the size from the bundle, OnBuild makes the groups, and Deal fills them over
 * several frames. MakeGrid has to run before the power-ups are dealt, since it replaces the
 * container that they go into.
 */
#include "economy/shop/bundles/context_bundle_buy_item.h"

#include <algorithm>

#include "core/tools/extentions.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/shop/store_item.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Vec2 kSize{990, 430}, kSizeWithColumns{990, 580};
constexpr float kCell = 114, kTallTile = 190;
constexpr Vec2 kCellSpacing{4, 4};
// Up to this many power-ups take one column, or larger cells.
constexpr int kFewPowerUps = 3;
constexpr float kRowCellScale = 1.5f;

}  // namespace

ContextBundleBuyItem& ContextBundleBuyItem::AddFor(Node& parent, std::string name, const Bundle& bundle) {
  const Template slots{.Coins = bundle.HasCoins() != nullptr,
                       .InfiniteLife = bundle.HasInfiniteLife() != nullptr};
  const Vec2 size = slots.Coins && slots.InfiniteLife ? kSizeWithColumns : kSize;
  return parent.AddChild<ContextBundleBuyItem>(std::move(name), Centered({0, 0}, size), slots);
}

void ContextBundleBuyItem::OnBuild() {
  // Without both large tiles the power-ups form a row, where up to three get cells of 171 instead
  // of 114.
  if (!_constrainGridDimension) _adjustGridCellSizes = kRowCellScale;
  Image& tray =
      kit::Picture(BuildCard(kit::Blue.Of("shop/banner")), Fill(), "shapes/rounded_40", kit::Colors::Ivory);
  Node& row = kit::Row(tray, Fill(), 20).GetNode();
  const Placement tall = kit::Sized(kTallTile, kTallTile);
  _verticalTallsContainer = &kit::Group(row, "Coins", tall).SetActive(_slots.Coins);
  _gridHolder = &kit::Group(row, "PowerUps", kit::Sized(0, 0));
  Node& lives = kit::Group(row, "Lives", tall).SetActive(_slots.InfiniteLife);
  _mainIconAmount = &lives.AddChild<IconAmountReward>("Main", Centered({0, 0}, {160, 160}));
}

// The slots and the size stay as they were made, so the bundle must suit the template: a tile for
// a slot that it lacks would land in an inactive group.
void ContextBundleBuyItem::Setup(const Bundle& bundle, Action onPurchased) {
  // The new deal is called before the assignment replaces the old one, which could otherwise still
  // add tiles among the new.
  _dealing.Cancel();
  _dealing = Deal(&bundle, std::move(onPurchased));
}

Task<> ContextBundleBuyItem::Deal(const Bundle* bundle, Action onPurchased) {
  // Off while the tiles come, so that no purchase starts with CachedSources half filled.
  SwitchButton(false);
  Extentions::DestroyChildren(*_verticalTallsContainer);
  InitCachedSources();
  const std::vector<const Entry*> powerUps = bundle->GetPowerUps();
  const float cell = MakeGrid(static_cast<int>(powerUps.size()));
  _title->SetTerm(bundle->Name);
  co_await NextFrame();

  if (const Entry* coins = bundle->HasCoins()) AddRichTile(*_verticalTallsContainer, *coins, kTallTile);
  if (const Entry* lives = bundle->HasInfiniteLife()) {
    ShowOn(*_mainIconAmount, *lives, lives->GetPresentationAmount(), lives->EconomyItem().Icon);
  }
  for (const Entry* powerUp : powerUps) {
    AddSmallTile(*_verticalSmallsContainer, *powerUp, cell);
    co_await NextFrame();
  }
  SetupButtons(*bundle, std::move(onPurchased));
}

float ContextBundleBuyItem::MakeGrid(int powerUps) {
  const bool few = powerUps <= kFewPowerUps;
  const int columnsWhenConstrained = few ? 1 : 2;
  // Three power-ups in a row make three columns of 171 and a width of 525; five beside both large
  // tiles make two columns of 114 and a width of 236. The floor of 1 spares the grid zero columns
  // when there are none and the holder is hidden.
  const int columns = _constrainGridDimension ? columnsWhenConstrained : std::max(powerUps, 1);
  const float cell = few ? _adjustGridCellSizes * kCell : kCell;
  Extentions::DestroyChildren(*_gridHolder);
  _gridHolder->SetActive(powerUps > 0).SetSize({static_cast<float>(columns) * (cell + kCellSpacing.x), cell});
  _verticalSmallsContainer = &kit::Grid(*_gridHolder, Fill(), columns, Vec2(cell), kCellSpacing).GetNode();
  return cell;
}

}  // namespace Vaskel
