/*
 * Checks how offers are drawn, shown and sold, against the configuration that a launch loads.
 * Purchases go in through StoreOfferPurchased or the impulse system's purchase calls and come out
 * as marks in the settings, which are compared as plain strings, also after a new launch. The
 * layout tests copy a configured bundle, replace its entries, set a widget up with it and find the
 * tile of an entry through CachedSources. That map is keyed by the entry's address, so the bundle
 * must stay alive and its list unchanged while tiles are looked up.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/shop/bundles/bundle_buy_item.h"
#include "economy/shop/bundles/context_bundle_buy_item.h"
#include "economy/shop/bundles/discount_displayer.h"
#include "economy/shop/bundles/low_bar_bundle_buy_item.h"
#include "economy/shop/offers/bundle_context_displayer.h"
#include "economy/shop/offers/impulse_offer_system.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/shop_config.h"
#include "engine/ui/label.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::UnorderedElementsAre;
using Bundle = EconomyPurchasableBundleSO;

class OffersTest : public GameTest {
 protected:
  ContextOffersConfigSO& Offers() const { return *Config().ContextOffersConfig; }
  const Bundle* Rescue(std::size_t index) const { return Offers().ContextOffersLoseNoResources[index].get(); }
  RemoteConfigEconomyAmount Entry(std::string_view item, int amount) const {
    return {*Config().Items.at(std::string(item)), {amount, ""}};
  }
  // One digit for each offer, in the order that Rescue() indexes: with three offers, buying only
  // the last gives "001".
  std::string RescueMarks() const { return _ports.Settings.GetString("CO_lose_no_resources"); }

  // Gathers the distinct offers that can still be drawn. The draw is random, so it is repeated
  // until a miss is negligible: if three offers are equally likely, sixty draws miss a given one
  // with a chance of (2/3)^60, about 3 in 10^11.
  std::set<const Bundle*> DrawRescues() const {
    std::set<const Bundle*> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(Offers().GetOffer(ContextOfferType::LoseContinue, false));
    return drawn;
  }
};

TEST_F(OffersTest, ABoughtOfferIsNotDrawnAgainUntilAllAreBought) {
  Launch();
  EXPECT_EQ(DrawRescues().size(), 3u);
  EXPECT_EQ(RescueMarks(), "000");
  Offers().StoreOfferPurchased(*Rescue(2));
  // This bundle belongs to the shop and not to the context offers, so storing it must leave the
  // marks as they are.
  Offers().StoreOfferPurchased(*Config().ShopConfig->Bundles.front());
  EXPECT_EQ(RescueMarks(), "001");

  // The mark has to come back from the settings: the draws after this launch must still leave out
  // Rescue(2).
  Relaunch();
  EXPECT_THAT(DrawRescues(), UnorderedElementsAre(Rescue(0), Rescue(1)));
  Offers().StoreOfferPurchased(*Rescue(0));
  Offers().StoreOfferPurchased(*Rescue(1));
  EXPECT_EQ(DrawRescues().size(), 3u);
  EXPECT_EQ(RescueMarks(), "000");
}

// The first saved string has four marks for three offers, the second has one mark for a list of
// two. Neither can be matched to its list, so the bought marks in them must not keep any offer
// from being drawn.
TEST_F(OffersTest, MarksThatDoNotFitTheirListStartAfresh) {
  _ports.Settings.Set("CO_lose_no_resources", "1110");
  _ports.Settings.Set("CO_power_up_has_resources", "1");
  Launch();
  EXPECT_EQ(DrawRescues().size(), 3u);

  // In two lists, it is marked in the first.
  const auto shared = Offers().ContextOffersLoseNoResources[0];
  // The shared offer is the first entry of the rescue list but becomes the third of this one. A
  // mark of "001" here and "000" there therefore shows which of the two lists was searched first.
  Offers().ContextOffersPowerUpHasResources.push_back(shared);
  Offers().StoreOfferPurchased(*shared);
  EXPECT_EQ(_ports.Settings.GetString("CO_power_up_has_resources"), "001");
  EXPECT_EQ(RescueMarks(), "000");
}

TEST_F(OffersTest, BothDisplayersShowEveryEntryOfEveryOfferOnItsOwnTile) {
  Launch();
  Node& canvas = Get<UIManager>().OnTopCanvas();
  const Placement slot = Centered({0, 0}, {1030, 330});
  // Both displayers fill the same slot and stay alive together, so each look-up below starts from
  // the displayer's own node and not from the canvas.
  const std::vector<BundleContextDisplayer*> displayers{
      &canvas.AddChild<BundleContextDisplayer>("Card", slot),
      &canvas.AddChild<BundleContextDisplayerLowBar>("Bar", slot)};
  for (BundleContextDisplayer* displayer : displayers) {
    Offers().ParseAllOffers([&](const Bundle& offer) {
      SCOPED_TRACE(displayer->GetNode().Name() + " " + offer.ID);
      displayer->DisplayOffer(offer, {});
      // Gives the previous offer's widget time to go and the new layout time to settle, since
      // exactly one child is expected next.
      RunFrames(10);
      // A failed ASSERT returns from this lambda only, so the remaining offers are still checked.
      ASSERT_EQ(displayer->GetNode().ChildCount(), 1u);
      auto& widget = *displayer->GetNode().GetComponentInChildren<BundleBuyItem>();
      const auto tiles = widget.GetNode().GetComponentsInChildren<IconAmountReward>();
      // The search can also return tiles that are switched off, so only the active ones are
      // counted against the entries.
      EXPECT_EQ(std::ranges::count_if(tiles, &Component::IsActiveAndEnabled),
                std::ssize(offer.RightdDataItemsList));

      for (const RemoteConfigEconomyAmount& entry : offer.RightdDataItemsList) {
        const Node& tile = *widget.CachedSources.at(&entry);
        EXPECT_THAT(tile.GetComponentInChildren<Label>()->Text(),
                    testing::AnyOf(entry.GetPresentationAmount(), std::to_string(entry.GetValue())));
        const Vec2 middle = widget.GetNode().InverseTransformPoint(tile.Position());
        // The farthest that the tile extends from the widget's middle, on either side at once. In
        // a widget 1030 wide, a tile 100 wide at x = -400 reaches 400 + 50 = 450, which is within
        // the limit of 515.
        const Vec2 reach = glm::abs(middle) + tile.Size() / 2.0f;
        EXPECT_LE(reach.x, widget.GetNode().Size().x / 2);
        EXPECT_LE(reach.y, widget.GetNode().Size().y / 2);
      }
    });
  }
}

TEST_F(OffersTest, ALowBarWithoutASlotForLivesPutsThemAmongThePowerUps) {
  Launch();
  Bundle bundle = *Rescue(0);
  // The magnet comes first and the lives last, which is what front() and back() rely on below.
  bundle.RightdDataItemsList = {{*Config().Items.at("magnet"), {2, ""}},
                                {*Config().Items.at("infinite_lives"), {30, ""}}};
  for (const auto lives : {LowBarBundleBuyItem::Lives::Featured, LowBarBundleBuyItem::Lives::Small}) {
    auto& bar = Get<UIManager>().OnTopCanvas().AddChild<LowBarBundleBuyItem>(
        "Bar", Centered({0, 0}, {1030, 330}), lives);
    bar.Setup(bundle, {});
    const Node& magnet = *bar.CachedSources.at(&bundle.RightdDataItemsList.front());
    const Node& hearts = *bar.CachedSources.at(&bundle.RightdDataItemsList.back());
    EXPECT_TRUE(hearts.IsActiveInHierarchy());
    // Small lives are laid out under the same parent as the magnet, featured lives under another
    // one. Either way they must be visible.
    EXPECT_EQ(hearts.Parent() == magnet.Parent(), lives == LowBarBundleBuyItem::Lives::Small);
  }
}

// Power-ups alone get the bar's whole height; beside coins they share it in rows of three.
TEST_F(OffersTest, ALowBarLaysFewPowerUpsInOneLargerRowUntilCoinsJoinThem) {
  Launch();
  Bundle bundle = *Rescue(0);
  for (const bool withCoins : {false, true}) {
    SCOPED_TRACE(withCoins ? "with coins" : "power-ups only");
    // The list is completed before Setup, because a later push_back could move the entries and
    // change the addresses that CachedSources is keyed by.
    bundle.RightdDataItemsList = {Entry("magnet", 2), Entry("undo", 2)};
    if (withCoins) bundle.RightdDataItemsList.push_back(Entry("coins", 500));
    auto& bar =
        Get<UIManager>().OnTopCanvas().AddChild<LowBarBundleBuyItem>("Bar", Centered({0, 0}, {1030, 330}));
    bar.Setup(bundle, {});
    RunFrames(2);
    const Node& magnet = *bar.CachedSources.at(&bundle.RightdDataItemsList[0]);
    const Node& undo = *bar.CachedSources.at(&bundle.RightdDataItemsList[1]);
    EXPECT_EQ(magnet.Parent(), undo.Parent());
    EXPECT_TRUE(magnet.IsActiveInHierarchy());
    // Alone, a power-up tile must be taller than 150 in the bar of 330; with coins beside it, 150
    // at most.
    EXPECT_EQ(magnet.Size().y > 150, !withCoins);
    // Takes the bar away before the next pass rewrites the entries that its map points to.
    bar.GetNode().Destroy();
    RunFrames(1);
  }
}

TEST_F(OffersTest, ACardWithCoinsAndLivesStandsFourPowerUpsInTwoColumnsOfSmallerCells) {
  Launch();
  constexpr std::array kPowerUps{"magnet", "undo", "shuffle", "freeze"};
  Bundle bundle = *Rescue(0);
  for (const std::size_t powerUps : {3u, 4u}) {
    SCOPED_TRACE(powerUps);
    // Coins and lives take the indices 0 and 1, so the loop over the power-ups below starts at 2.
    bundle.RightdDataItemsList = {Entry("coins", 500), Entry("infinite_lives", 60)};
    for (const char* item : std::span(kPowerUps).first(powerUps)) {
      bundle.RightdDataItemsList.push_back(Entry(item, 2));
    }
    auto& card = ContextBundleBuyItem::AddFor(Get<UIManager>().OnTopCanvas(), "Card", bundle);
    card.Setup(bundle, {});
    RunFrames(10);
    std::set<int> columns;
    for (std::size_t i = 2; i < bundle.RightdDataItemsList.size(); ++i) {
      const Node& tile = *card.CachedSources.at(&bundle.RightdDataItemsList[i]);
      EXPECT_FLOAT_EQ(tile.Size().x, 114);
      // Positions are compared in whole hundredths, so that rounding noise does not count as
      // another column: 12.3401 and 12.3399 both become 1234.
      columns.insert(static_cast<int>(std::round(tile.Position().x * 100)));
    }
    // Three power-ups stand in a single column and the fourth makes it two, while the tile width
    // expected above is 114 in both passes.
    EXPECT_EQ(columns.size(), powerUps > 3 ? 2u : 1u);
    card.GetNode().Destroy();
    RunFrames(1);
  }
}

TEST_F(OffersTest, ADiscountOfNothingHidesItsBadgeAndAnyOtherNamesItsPercent) {
  Launch();
  auto& badge = Get<UIManager>().OnTopCanvas().AddChild<DiscountDisplayer>("Badge", kit::Sized(160, 160));
  badge.Setup(25);
  RunFrames(1);
  EXPECT_TRUE(badge.GetNode().IsActiveSelf());
  EXPECT_EQ(badge.GetNode().GetComponentInChildren<Label>()->Text(), "-25%");
  badge.Setup(0);
  // No frame is run after Setup(0), so the badge has to be hidden by the call itself.
  EXPECT_FALSE(badge.GetNode().IsActiveSelf());
}

// The sale of 30 April 2027 is that of day 120, the next one that of day 127.
TEST_F(OffersTest, TheSaleIsMarkedForTheWeekendInWhichItWasAskedForThroughAKill) {
  const DateTime friday = std::chrono::local_days(2027y / 4 / 30) + 13h;
  // Looks the system up at each use, so that no reference from before the second launch is used
  // after it.
  const auto sale = []() -> ImpulseOfferSystem& { return Get<ImpulseOfferSystem>(); };
  _ports.Settings.Set("LEVEL_INDEX", 30);
  _ports.Clock.Set(friday);
  Launch();
  // Two purchases are asked for on day 120. The failure of one withdraws its request, while the
  // other stays open across the next launch, which comes without a quit.
  sale().OnPurchaseInitiated("sale_all");
  sale().OnPurchaseInitiated("sale_lives");
  sale().OnPurchaseFailed("sale_lives");
  Launch();

  // Bought in the next weekend's sale, before the store answers for the first.
  _ports.Clock.Set(friday + 7 * 24h);
  sale().OnPurchaseInitiated("sale_magnets");
  sale().SetCollectedOffer("sale_magnets");
  // The answer comes on day 127, but the request was made on day 120, so it is day 120 that gets
  // marked. Both weekends then count as used, and the marks stand in the order in which they were
  // settled.
  sale().SetCollectedOffer("sale_all");
  EXPECT_FALSE(sale().HasAvailableOffer());
  _ports.Clock.Set(friday);
  EXPECT_FALSE(sale().HasAvailableOffer());
  EXPECT_EQ(_ports.Settings.GetString("IMPCollected"), "_127\n_120");

  // A refused purchase was forgotten, so the store's answer for it marks the sale that is on.
  _ports.Clock.Set(friday + 14 * 24h);
  EXPECT_TRUE(sale().HasAvailableOffer());
  // With no open request for this product, the current day, 134, is marked. The third mark pushes
  // out the oldest, _127, which leaves _120 and _134.
  sale().SetCollectedOffer("sale_lives");
  EXPECT_FALSE(sale().HasAvailableOffer());
  EXPECT_EQ(_ports.Settings.GetString("IMPCollected"), "_120\n_134");
  EXPECT_EQ(_ports.Settings.GetString("IMPAsked"), "");
}

// A purchase is granted by its product's id.
TEST_F(OffersTest, NoTwoProductsShareAnIdAndTheSummedOfferIsTheSumOfItsParts) {
  Launch();
  std::set<std::string> ids;
  // Takes the common base type, so products, bundles and offers all go through one set of ids. An
  // offer visited twice would fail here as well.
  const auto expectNew = [&](const StoreItem& item) { EXPECT_TRUE(ids.insert(item.ID).second) << item.ID; };
  for (const auto& item : Config().ShopConfig->StoreProducts) expectNew(*item);
  for (const auto& bundle : Config().ShopConfig->Bundles) expectNew(*bundle);
  Offers().ParseAllOffers(expectNew);

  const ImpulseOfferDefinitionSO& sale = Config().ImpulseOffersConfig->ImpulseOfferDefinition;
  std::map<std::string, int> parts, sum;
  for (const auto& bundle : sale.IndivisualOffers) {
    expectNew(*bundle);
    // Amounts are added up by item id: 100 coins in one part and 200 in another make 300.
    // Comparing the maps also compares their keys, so an item found on one side only fails too.
    for (const EconomyItemAmount& amount : bundle->Contents()) parts[amount.Key->Id] += amount.Value;
  }
  expectNew(*sale.SummedOffer);
  for (const EconomyItemAmount& amount : sale.SummedOffer->Contents()) sum[amount.Key->Id] += amount.Value;
  EXPECT_EQ(sum, parts);
}

}  // namespace
}  // namespace Vaskel
