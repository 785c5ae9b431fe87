/*
 * Fits a bundle into a low bar, with large tiles for coins and lives at the sides and small tiles
 * between them. OnBuild makes every container once, and Setup shows the ones that the bundle
 * needs. AddSmallTiles then chooses between one row, two rows and a row of larger tiles, going by
 * the number of entries and by which side tiles are active.
 */
#include "economy/shop/bundles/low_bar_bundle_buy_item.h"

#include <algorithm>

#include "core/tools/extentions.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/shop/store_item.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr std::size_t kTilesInRow = 3;
constexpr float kSmallTile = 106, kSingleRowTile = 150, kAlternativeTile = 180, kTileSpacing = 4;

}  // namespace

void LowBarBundleBuyItem::OnBuild() {
  Node& card = kit::Card(*this, Fill({.Top = 26})).GetNode();
  card.Add<TouchArea>();
  _bannerImage = &kit::Capsule(card, At(Anchor::TopLeft, {380, 4}, {520, 72}), kit::Gold.Of("ui/badge"));
  _title = &kit::Text(*_bannerImage, Fill(Insets::Sides(30, 4)), kit::Style::Small.Sized(44));

  Node& row = kit::Row(card, Fill({20, 36, 296, 36}), 10).GetNode();
  _mainIconAmount = &row.AddChild<IconAmountReward>("Coins", kit::Sized(200, 200));
  // It has no width of its own until AddSmallTiles sets one for the tiles at hand.
  _rows = &kit::Column(row, kit::Sized(0, 0), kTileSpacing).GetNode();
  _verticalSmallsContainer = &kit::Row(*_rows, kit::Sized(0, kSmallTile), kTileSpacing).GetNode();
  _verticalSmallsContainer2 = &kit::Row(*_rows, kit::Sized(0, kSmallTile), kTileSpacing).GetNode();
  _horizontalAlternativeContainer = &kit::Row(row, kit::Sized(0, kAlternativeTile), 30).GetNode();
  _rightFeaturedItem = &row.AddChild<IconAmountReward>("Lives", kit::Sized(150, 150));
  AddControls(card, At(Anchor::Right, {-160, -8}, {256, 140}), At(Anchor::TopRight, {-84, -36}, {140, 140}));
}

void LowBarBundleBuyItem::Setup(const Bundle& bundle, Action onPurchased) {
  InitCachedSources();
  ShowBanner(bundle);
  const Entry* coins = bundle.HasCoins();
  // The side tiles are hidden and not destroyed, so that a later bundle can use them again.
  _mainIconAmount->GetNode().SetActive(coins != nullptr);
  if (coins) ShowOn(*_mainIconAmount, *coins, coins->GetPresentationAmount(), bundle.Icon);

  const Entry* lives = bundle.HasInfiniteLife();
  const bool featuresLives = lives && _lives == Lives::Featured;
  _rightFeaturedItem->GetNode().SetActive(featuresLives);
  std::vector<const Entry*> smalls = bundle.GetPowerUps();
  if (featuresLives) {
    ShowOn(*_rightFeaturedItem, *lives, lives->GetPresentationAmount(), lives->EconomyItem().Icon);
  } else if (lives) {
    // Lives that aren't featured join the small tiles, and may push them into a second row.
    smalls.push_back(lives);
  }

  // Comes after both side tiles have been switched on or off, because the tile size depends on
  // their state.
  AddSmallTiles(smalls, !coins && !featuresLives);
  SetupButtons(bundle, std::move(onPurchased));
  _title->SetTerm(bundle.Name);
}

void LowBarBundleBuyItem::AddSmallTiles(const std::vector<const Entry*>& entries, bool alone) {
  // All three are emptied, since the last bundle may have used another arrangement than this one
  // will.
  for (const Node* row :
       {_verticalSmallsContainer, _verticalSmallsContainer2, _horizontalAlternativeContainer}) {
    Extentions::DestroyChildren(*row);
  }
  // Up to three entries with neither side tile get 180 each; a fourth sends them to two rows of
  // 106.
  const bool alternative = alone && entries.size() <= kTilesInRow;
  // A single row has the bar's whole height, and so as much as the width allows.
  const bool isCrowded = entries.size() > kTilesInRow || (_mainIconAmount->GetNode().IsActiveSelf() &&
                                                          _rightFeaturedItem->GetNode().IsActiveSelf());
  const float tile = isCrowded ? kSmallTile : kSingleRowTile;
  const std::size_t inFirstRow = std::min(entries.size(), kTilesInRow);
  // The wider row decides. Five entries split into 3 and 2, which gives 3 * (106 + 4) = 330; seven
  // split into 3 and 4, which gives 440, as the second row takes all that the first doesn't.
  const float width =
      static_cast<float>(std::max(inFirstRow, entries.size() - inFirstRow)) * (tile + kTileSpacing);
  _horizontalAlternativeContainer->SetActive(alternative);
  _rows->SetActive(!alternative).SetSize({width, 0});
  _verticalSmallsContainer2->SetActive(entries.size() > kTilesInRow);

  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (alternative) {
      AddSmallTile(*_horizontalAlternativeContainer, *entries[i], kAlternativeTile);
    } else {
      AddSmallTile(i < kTilesInRow ? *_verticalSmallsContainer : *_verticalSmallsContainer2, *entries[i],
                   tile);
    }
  }
}

}  // namespace Vaskel
