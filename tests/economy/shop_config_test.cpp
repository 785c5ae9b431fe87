/*
 * Checks how shop items are read from JSON and what an advertisement pays. Read() takes a short
 * text through the same reader as the shipped content, so references to items and icons are
 * resolved against the loaded configuration. Malformed bundles must be refused with a ContentError
 * whose message names the problem.
 */
#include "economy/shop/shop_config.h"

#include <gmock/gmock.h>

#include "core/config/content_reader.h"
#include "core/saved/player_data.h"
#include "economy/shop/buy_item_button.h"
#include "platform/standin/stand_in_plugin.h"
#include "support/game_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ShopConfigTest : public GameTest {
 protected:
  ShopConfigTest() {
    // Set before the launch, so that the advertised item can find its amount under this key.
    _remoteConfig = R"({"_ad_coins": 35})";
    Launch();
  }

  template <class Item>
  std::shared_ptr<Item> Read(std::string_view text) const {
    return Item::Read(Json::Parse(text, "shop.json"), ContentReader(Assets::Current(), Config()));
  }
};

TEST_F(ShopConfigTest, ABundleIsPricedOneWayAndKnowsItsContents) {
  const std::string head = R"({"id": "pack", "icon": "icons/coin", "name": "Shop/bundle_shop_1", )";
  const auto bundle = Read<EconomyPurchasableBundleSO>(head + R"("coinsPrice": 90, "contents": [
      {"item": "undo", "amount": 2}, {"item": "infinite_lives", "amount": 30}, {"item": "lightning", "amount": 1}]})");
  EXPECT_EQ(bundle->PurchasableType, PurchasableType::Coin);
  const auto& contents = bundle->RightdDataItemsList;
  // The price in coins is not part of the contents, so no coins are found.
  EXPECT_EQ(bundle->HasCoins(), nullptr);
  // The lookups return pointers into the bundle's own list, so they hold only as long as the
  // bundle does. The power-ups keep their order, with the lives between them left out.
  EXPECT_EQ(bundle->HasInfiniteLife(), &contents[1]);
  EXPECT_THAT(bundle->GetPowerUps(), testing::ElementsAre(&contents[0], &contents[2]));

  const std::string unpriced = head + R"("contents": [{"item": "coins", "amount": 1}]})";
  EXPECT_THAT([&] { Read<EconomyPurchasableBundleSO>(unpriced); },
              ThrowsMessage<ContentError>(HasSubstr("cost")));

  // A bundle that holds nothing but one of these two items is refused, even though it has a valid
  // price.
  for (const std::string item : {"lives", "extra_slot"}) {
    const std::string wasteful =
        head + R"("cost": "$1", "contents": [{"amount": 1, "item": ")" + item + R"("}]})";
    EXPECT_THAT([&] { Read<EconomyPurchasableBundleSO>(wasteful); },
                ThrowsMessage<ContentError>(HasSubstr("other than lives")));
  }
}

TEST_F(ShopConfigTest, AnAdPaysItsRemoteAmountEvenIfItsButtonIsGoneByThen) {
  const auto item = Read<EconomyAdItemSO>(
      R"({"id": "free", "icon": "icons/coin", "item": "coins", "remoteKey": "_ad_coins"})");
  auto& button = Get<UIManager>().OnTopCanvas().AddChild<BuyItemButton>("Row", Centered({0, 0}, {400, 160}));
  button.SetupAdPurchase(*item, &button.GetNode());
  button.OnButtonClick();
  button.GetNode().Destroy();
  // Lets the button really go before the advertisement reports its end, so the reward cannot
  // depend on it.
  RunFrames(2);
  StandInPlugin::Send("OnRewardedCompleted");
  RunFrames(2);
  // The 35 from the remote configuration on top of 100.
  EXPECT_EQ(Player().CoinsData.Total(), 135);
}

}  // namespace
}  // namespace Vaskel
