/*
 * Checks spending against a saved balance of 100 coins, which the fixture writes before it
 * launches the game so that play starts with it. The tests spend, run a few frames, then read the
 * settings, the sounds played and the state of the shop screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "economy/shop/screen/view_shop.h"
#include "economy/shop/spend_coins.h"
#include "support/game_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

class SpendCoinsTest : public GameTest {
 protected:
  SpendCoinsTest() {
    _ports.Settings.Set("COINS", 100);
    Launch();
  }

  long Purchases() const { return std::ranges::count(_ports.Audio.Played, "item_purchased"); }
  static bool IsShopOpen() { return UIManager::GetScreen<ViewShop>().IsOpen(); }
};

TEST_F(SpendCoinsTest, TakesTheCoinsBeforeWhatTheyBuyAndSavesThemWithThePress) {
  int coinsSeen = -1;
  EXPECT_TRUE(SpendCoins(60, [&] { coinsSeen = Player().CoinsData.Total(); }, true));
  // The callback already sees 100 - 60 = 40, so the coins are gone before it runs.
  EXPECT_EQ(coinsSeen, 40);
  RunFrames(2);
  EXPECT_EQ(_ports.Settings.GetInt("COINS"), 40);
  EXPECT_EQ(Purchases(), 1);
  EXPECT_FALSE(IsShopOpen());

  // All that is left.
  EXPECT_TRUE(SpendCoins(40, {}, false));
  RunFrames(2);
  EXPECT_EQ(_ports.Settings.GetInt("COINS"), 0);
}

TEST_F(SpendCoinsTest, TooFewCoinsTakeNothingAndOpenTheShopOnlyWhenAsked) {
  for (const bool showShop : {false, true}) {
    SCOPED_TRACE(showShop);
    bool bought = false;
    // One coin more than the balance, the smallest whole price that must be refused.
    EXPECT_FALSE(SpendCoins(101, [&] { bought = true; }, showShop));
    RunFrames(3);
    EXPECT_FALSE(bought);
    EXPECT_EQ(_ports.Settings.GetInt("COINS"), 100);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_EQ(IsShopOpen(), showShop);
  }
}

}  // namespace
}  // namespace Vaskel
