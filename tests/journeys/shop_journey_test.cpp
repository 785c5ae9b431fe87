/*
 * Plays purchases and rewarded ads through the running game, pressing buttons by name, and judges
 * them by the saved coins, the item totals, the store's events and what the screen shows. The
 * fixture writes a small save before the launch, so a test changes saved keys or the remote config
 * first and launches afterwards. How a purchase or an ad ends is set on the platform, and a
 * purchase held by the store is answered once a later ending is set. Kills and relaunches keep the
 * save and the list of events, so totals can be checked across several runs of the game.
 */
#include <algorithm>

#include "board/timer/time_system.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/lives/lives_system.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/offers/context_offers_config.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/popup_free_coins.h"
#include "economy/shop/screen/shop_displayer.h"
#include "economy/shop/screen/view_shop.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/store_item.h"
#include "economy/shop/store_manager.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "support/full_disk.h"
#include "support/journey_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kStarter = "ViewShop/bundle_starter";
// What one starter bundle grants. The expected balances are built from these, so they must agree
// with the bundle in the shop's configuration.
constexpr int kStarterCoins = 1000, kStarterMagnets = 3;

class ShopJourney : public JourneyTest {
 protected:
  // Runs before a test's body, hence before Launch, so a test can still replace these values with
  // its own Set. The 50 coins are the base of sums such as 50 + kStarterCoins. LEVEL_INDEX counts
  // from zero: 3 means that level 4 is next, which is why some tests bring an offer's level down
  // to 4.
  ShopJourney() {
    Set("LEVEL_INDEX", 3);
    Set("FREE_CONTINUE", 0);
    Set("COINS", 50);
  }

  // Needs the bottom menu on the screen, so it works from the home. Inside a level the tests reach
  // the shop through a popup's or the top bar's coin button.
  void OpenShop() {
    Press("BottomNavigationMenu/_shopToggle");
    WaitForScreen("ViewShop");
  }

  // Drags one way only, so a product that has already been scrolled past is not found again. It
  // gives up after 20 pulls without failing the test; the press that follows has to notice. The
  // second's wait lets the list come to rest before the next look.
  void ScrollTo(std::string_view button) {
    for (int pull = 0; pull < 20 && !Look().HasButton(button); ++pull) {
      _game.Drag({270, 700}, {270, 450}, 0.5s);
      Wait(1s);
    }
  }

  // The same popup announces a purchase and a refusal. For a purchase, closing it is what starts
  // the grant; for a refusal it merely clears the screen.
  void Confirm() { Press("PopupConfirmation/TriggerHide"); }

  // And lets the popup below settle.
  void CloseShopOnto(std::string_view popup) {
    Press("ViewShop/_closeButton");
    WaitForScreen(popup);
    Wait(1s);
  }

  // Makes at most one tap, on the button chosen for the topmost screen. With no screen up or no
  // button to choose it does nothing, so the caller has to repeat it.
  void PassTopScreen() {
    const Sight sight = Look();
    if (sight.Screens.empty()) return;
    if (const SeenButton* button = ChooseButton(sight.Screens.back(), sight.Buttons))
      _game.Tap(button->Position);
  }

  // Allows 40 steps of half a second, about 20 s, and returns quietly if play hasn't begun by
  // then.
  void GetToPlay() {
    for (int step = 0; step < 40 && !StagePlayer::CanAct(); ++step) {
      PassTopScreen();
      Wait(0.5s);
    }
  }

  // Level 21 is played, under the popup that sells magnets.
  void OpenMagnetsPopup() {
    Set("LEVEL_INDEX", 20);
    // Enough to buy the power-up in the popup itself, as one of the tests does.
    Set("COINS", 500);
    Launch();
    GetToPlay();
    Press("ViewGame/magnet");
    WaitForButton("TopBar/OnAddClick");
  }

  void RunOutOfTime() {
    GetToPlay();
    // Cuts the clock to 0.2 s instead of waiting out the level. The level must already be in play,
    // hence GetToPlay first.
    Get<TimeSystem>().SetupForLevelStarting(0.2s);
    WaitForScreen("PopupOutOfTime");
  }

  // Hold leaves a purchase unanswered. Setting Approve afterwards answers it, without another
  // press of the product.
  void EndPurchases(PurchaseEnding ending) { _game.Platform().Store.SetPurchaseEnding(ending); }
  // Counts since the start of the test, over every launch in it, so a test that needs only the new
  // events compares with an earlier count.
  int StoreEvents(std::string_view name) {
    return static_cast<int>(std::ranges::count(Events("store"), name));
  }
  // The balance in the save, which can be read while any screen is up. Look().Coins is the number
  // that the player sees.
  int Coins() { return Saved().GetInt("COINS"); }
  // Needs a launched game and an id that Items holds, since the result of find is used as it is.
  static int Owned(std::string_view id) { return Get<GameConfiguration>().Items.find(id)->second->Total(); }
};

TEST_F(ShopJourney, MoneyBuysABundleThatArrivesAfterTheConfirmationAndIsOnlyThenAcknowledged) {
  Launch();
  const int magnets = Owned("magnet");
  Press("TopBar/OnAddClick");
  WaitForScreen("ViewShop");
  // Opened from the home, the shop is left through the bottom menu. Only over a level does it
  // carry a close button.
  EXPECT_FALSE(Look().HasButton("ViewShop/_closeButton"));
  EXPECT_TRUE(Look().HasText("-30%"));

  Press(kStarter);
  WaitForScreen("PopupConfirmation");
  // Two seconds are far more than the grant needs once confirmed, so the unchanged balance shows
  // that it waits for the confirmation and not for time. The money is already charged, but nothing
  // is acknowledged yet.
  Wait(2s);
  EXPECT_EQ(Coins(), 50);
  EXPECT_THAT(Events("store"), ElementsAre("Initiated", "Charged"));

  Confirm();
  // The grant follows the confirmation with a delay: nothing has come after 0.3 s, everything has
  // after 0.5 s.
  Wait(0.3s);
  EXPECT_EQ(Coins(), 50);
  Wait(0.2s);
  EXPECT_EQ(Coins(), 50 + kStarterCoins);
  EXPECT_EQ(Owned("magnet"), magnets + kStarterMagnets);
  EXPECT_TRUE(Get<LivesSystem>().HasInfiniteLives());
  EXPECT_EQ(StoreEvents("Acknowledged"), 1);
  WaitForButton(kStarter);
}

TEST_F(ShopJourney, AnAdMoneyAndCoinsEachBuyTheirItem) {
  Launch();
  const int undos = Owned("undo");
  Press("ViewMainMenu/FreeCoinsAdHomeButton");
  Wait(3s);
  // A whole ad pays 20: 50 + 20 = 70. The one closed early, below, leaves it at 70, and the shop's
  // own offer then makes it 90.
  EXPECT_EQ(Coins(), 70);
  _game.Platform().Plugin.SetAdEnding(AdEnding::Close);
  Press("ViewMainMenu/FreeCoinsAdHomeButton");
  Wait(3s);
  EXPECT_EQ(Coins(), 70);

  _game.Platform().Plugin.SetAdEnding(AdEnding::Complete);
  OpenShop();
  ScrollTo("ViewShop/free_coins");
  Press("ViewShop/free_coins");
  Wait(1s);
  EXPECT_EQ(Coins(), 90);

  Press("ViewShop/coins_500");
  Confirm();
  Wait(0.1s);
  EXPECT_EQ(Coins(), 590);

  ScrollTo("ViewShop/bundle_toolbox");
  Press("ViewShop/bundle_toolbox");
  // The price goes at the press, with no confirmation: 590 - 270 = 320. The goods follow later,
  // between the two waits below.
  EXPECT_EQ(Coins(), 320);
  Wait(0.7s);
  EXPECT_EQ(Owned("undo"), undos);
  Wait(0.2s);
  EXPECT_EQ(Owned("undo"), undos + 3);
  // 320 coins would cover the 270 again, so it isn't a lack of coins that takes the button away.
  EXPECT_FALSE(Look().HasButton("ViewShop/bundle_toolbox"));
}

// 1,000,000,000 coins are the most that a launch keeps. What would pass it is refused before the store is
// asked, for money as for coins, and what reaches it exactly is sold.
TEST_F(ShopJourney, APurchaseThatCouldNotBeHeldInFullIsRefusedBeforeItIsCharged) {
  // 999,999,500 + 500 is exactly the cap, so coins_500 can be sold while coins_14000 can't.
  Set("COINS", 999'999'500);
  Set("GAME_EFFECT_magnet", 999'999'999);
  Launch();
  OpenShop();
  const auto refused = [this](std::string_view product, int coins) {
    ScrollTo(product);
    // Taken before the press, so that the sale of coins_500 between the two refusals isn't held
    // against the second one.
    const int started = StoreEvents("Initiated");
    Press(product);
    WaitForScreen("PopupConfirmation");
    EXPECT_TRUE(Look().HasText("You have the most!")) << product;
    Confirm();
    Wait(1s);
    EXPECT_EQ(StoreEvents("Initiated"), started) << product;
    EXPECT_EQ(Coins(), coins) << product;
    EXPECT_TRUE(Look().HasButton(product)) << product;
  };
  refused("ViewShop/coins_14000", 999'999'500);

  ScrollTo("ViewShop/coins_500");
  Press("ViewShop/coins_500");
  Confirm();
  Wait(1s);
  EXPECT_EQ(Coins(), 1'000'000'000);
  // The toolbox is paid in coins, so the balance would only fall. It is the items that have no
  // room left, and the refusal must leave the coins untouched too.
  refused("ViewShop/bundle_toolbox", 1'000'000'000);
  EXPECT_EQ(Owned("magnet"), 999'999'999);

  // A kill gives the game no chance to save on its way out, so the full balance must already be
  // written, and the launch must not trim it.
  _game.Kill();
  Launch();
  EXPECT_EQ(Look().Coins, 1'000'000'000);
}

// Each fits alone; the second would pass the cap with the first, which the store hasn't answered yet.
TEST_F(ShopJourney, APurchaseIsRefusedWhenItAndThoseThatWaitForTheStoreCouldNotBeHeld) {
  // With the first purchase 999,999,000 are spoken for, and 1100 more would make 1,000,000,100.
  // Alone, the second would end at 999,999,600.
  Set("COINS", 999'998'500);
  EndPurchases(PurchaseEnding::Hold);
  Launch();
  OpenShop();
  ScrollTo("ViewShop/coins_500");
  Press("ViewShop/coins_500");
  ScrollTo("ViewShop/coins_1100");
  Press("ViewShop/coins_1100");
  WaitForScreen("PopupConfirmation");
  EXPECT_TRUE(Look().HasText("You have the most!"));
  Confirm();
  EXPECT_EQ(StoreEvents("Initiated"), 1);

  EndPurchases(PurchaseEnding::Approve);
  // The earlier Confirm closed the refusal. This one closes the confirmation of the held purchase,
  // which appears once the store approves it.
  Confirm();
  Wait(1s);
  EXPECT_EQ(StoreEvents("Charged"), 1);
  EXPECT_EQ(Coins(), 999'999'000);
}

// An ad would pay less than it shows, or cut short a purchase that the store has yet to answer.
TEST_F(ShopJourney, EveryOfferOfFreeCoinsThatCouldNotPayInFullIsRefusedBeforeItsAdPlays) {
  // An ad's 20 coins would make 1,000,000,010, ten too many.
  Set("COINS", 999'999'990);
  Launch();
  WaitForScreen("ViewMainMenu");
  Wait(1s);
  const auto refused = [this](const char* button) {
    SCOPED_TRACE(button);
    WaitForButton(button);
    Press(button);
    WaitForScreen("PopupConfirmation");
    EXPECT_TRUE(Look().HasText("You have the most!"));
    Confirm();
    // As long as the other tests give an ad to play and pay, so an ad that started in spite of the
    // refusal would show in the balance.
    Wait(3s);
    EXPECT_EQ(Coins(), 999'999'990);
  };
  refused("ViewMainMenu/FreeCoinsAdHomeButton");
  UIManager::ShowScreen<PopupFreeCoins>();
  refused("PopupFreeCoins/ButtonAd");

  _game.Quit();
  // Here the ad alone would fit, at 999,999,510. Only with the 500 that the store still holds does
  // it pass the cap, so the refusal proves that pending purchases are counted.
  Set("COINS", 999'999'490);
  Launch();
  EndPurchases(PurchaseEnding::Hold);
  OpenShop();
  ScrollTo("ViewShop/coins_500");
  Press("ViewShop/coins_500");
  ScrollTo("ViewShop/free_coins");
  Press("ViewShop/free_coins");
  WaitForScreen("PopupConfirmation");
  EXPECT_TRUE(Look().HasText("You have the most!"));
  Confirm();
  EndPurchases(PurchaseEnding::Approve);
  Confirm();
  Wait(1s);
  EXPECT_EQ(Coins(), 999'999'990);
}

TEST_F(ShopJourney, AnAdWatchedToItsEndPaysEvenIfTheGameIsKilledInTheNextFrame) {
  // The ad now waits for a press on its sheet, which lets the test choose the very moment of its
  // end.
  _game.Platform().Plugin.SetAdEnding(AdEnding::Sheet);
  Launch();
  Press("ViewMainMenu/FreeCoinsAdHomeButton");
  Press("Sheet/Confirm");
  // Nothing runs between the press and the kill, so the 20 coins must be saved as the ad reports
  // its end, not after an animation.
  _game.Kill();
  Launch();
  EXPECT_EQ(Coins(), 70);
}

TEST_F(ShopJourney, AFailedStoreAndADeclineGrantNothingAndLeaveTheButtonOn) {
  // Set before the launch, because this failure is that of the store's start. The press then finds
  // no store, and not even an Initiated is recorded.
  EndPurchases(PurchaseEnding::Fail);
  Launch();
  OpenShop();
  Press(kStarter);
  Wait(1s);
  EXPECT_THAT(Events("error"),
              Contains(HasSubstr("In-App Purchasing initialize failed: PurchasingUnavailable")));
  EXPECT_THAT(Events("store"), IsEmpty());
  EXPECT_TRUE(Look().HasButton(kStarter));

  EndPurchases(PurchaseEnding::Decline);
  Relaunch();
  OpenShop();
  Press(kStarter);
  // The second press works only if the decline gave the button back; the two pairs of events prove
  // it.
  Press(kStarter);
  Wait(1s);
  EXPECT_THAT(Events("store"), ElementsAre("Initiated", "UserCancelled", "Initiated", "UserCancelled"));
  EXPECT_EQ(SettledScreen(), "ViewShop");
  EXPECT_EQ(Coins(), 50);
}

// The store can't write the purchase down, so it charges nothing; its sheet says so, naming the product as
// the shop does, and the button is free.
TEST_F(ShopJourney, APurchaseApprovedWhileTheDiskIsFullChargesNothingAndSaysSo) {
  EndPurchases(PurchaseEnding::Approve);
  const struct {
    const char* Language;
    std::string_view Title, Name;
  } sheets[] = {{"en", "Purchase failed", "Starter Pack"}, {"fr", "Échec de l’achat", "Pack Découverte"}};
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(sheet.Language);
    // Written while the game is closed, so that the launch picks the language up.
    Set("LANGUAGE", sheet.Language);
    Launch();
    OpenShop();
    {
      // Lasts to the end of the block. The disk has room again before the game quits and the next
      // language is saved.
      const FullDisk full;
      Press(kStarter);
      WaitForButton("Sheet/Confirm");
      EXPECT_TRUE(Look().HasText(sheet.Title));
      EXPECT_TRUE(Look().HasText(sheet.Name));
      EXPECT_FALSE(Look().HasText("bundle_starter"));
      EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
      Press("Sheet/Confirm");
      WaitForButton(kStarter);
    }
    EXPECT_EQ(Coins(), 50);
    _game.Quit();
  }
  // Both languages' runs are in this list, one pair of events each, with no charge in either.
  EXPECT_THAT(Events("store"), ElementsAre("Initiated", "PaymentDeclined", "Initiated", "PaymentDeclined"));
  Launch();
  OpenShop();
  Press(kStarter);
  WaitForScreen("PopupConfirmation");
  EXPECT_EQ(StoreEvents("Charged"), 1);
}

TEST_F(ShopJourney, APurchaseIsStartedOnceAndOutlivesItsWidget) {
  EndPurchases(PurchaseEnding::Hold);
  Launch();
  OpenShop();
  Press(kStarter);
  // The button is withdrawn while the store holds the purchase.
  EXPECT_FALSE(Look().HasButton(kStarter));
  Press("BottomNavigationMenu/_homeToggle");
  WaitForScreen("ViewMainMenu");
  OpenShop();
  // The reopened list offers the button again, yet a press on it must join the purchase under way:
  // the count of Initiated stays at 1.
  Press(kStarter);
  EXPECT_EQ(StoreEvents("Initiated"), 1);

  EndPurchases(PurchaseEnding::Approve);
  Confirm();
  Wait(1s);
  EXPECT_EQ(Coins(), 50 + kStarterCoins);

  // This time the list goes during the wait before the grant.
  Press(kStarter);
  Confirm();
  Press("BottomNavigationMenu/_homeToggle");
  Wait(1s);
  // 50 + 2 * 1000 = 2050: leaving the shop after the confirmation must neither lose the second
  // grant nor repeat it.
  EXPECT_EQ(Coins(), 50 + 2 * kStarterCoins);
  EXPECT_EQ(StoreEvents("Acknowledged"), 2);
}

// Whatever is sold for money anywhere in the game must be known to the store, or its purchase is refused.
TEST_F(ShopJourney, TheStoreSellsAndPricesEveryProductForMoneyAndNothingElse) {
  Launch();
  const GameConfiguration& config = Get<GameConfiguration>();
  // Borrowed from the configuration, so the pointers hold only while this run of the game lasts;
  // the test must not relaunch before the loop ends.
  std::vector<const StoreItem*> catalogue;
  for (const auto& item : config.ShopConfig->StoreProducts) catalogue.push_back(item.get());
  for (const auto& bundle : config.ShopConfig->Bundles) catalogue.push_back(bundle.get());
  config.ContextOffersConfig->ParseAllOffers([&](const StoreItem& offer) { catalogue.push_back(&offer); });
  const ImpulseOfferDefinitionSO& sale = config.ImpulseOffersConfig->ImpulseOfferDefinition;
  for (const auto& bundle : sale.IndivisualOffers) catalogue.push_back(bundle.get());
  catalogue.push_back(sale.SummedOffer.get());

  for (const StoreItem* item : catalogue) {
    const std::string price = _game.Platform().Store.PriceText(item->ID);
    const auto* forMoney = dynamic_cast<const PurchasableItemSO*>(item);
    // Only items marked IAP may have a price in the store, and the cost in the configuration must
    // be that same text. Items paid for by coins or ads must be unknown to the store.
    if (forMoney && forMoney->PurchasableType == PurchasableType::IAP) {
      EXPECT_NE(price, "") << item->ID;
      EXPECT_EQ(forMoney->Cost, price) << item->ID;
    } else {
      EXPECT_EQ(price, "") << item->ID;
    }
  }
}

TEST_F(ShopJourney, APurchaseFromElsewhereIsGrantedFromTheCatalogueOnce) {
  const Purchase purchase{"coins_500", "elsewhere-1"};
  Launch();
  Get<StoreManager>().ProcessPurchase(purchase);
  // The same transaction id again, so it must grant nothing. The next call names a product that
  // the catalogue lacks, which must not grant anything either.
  Get<StoreManager>().ProcessPurchase(purchase);
  Get<StoreManager>().ProcessPurchase({"withdrawn", "elsewhere-2"});
  bool failed = false;
  Get<StoreManager>().TryPurchase(nullptr, {}, [&] { failed = true; });
  Wait(0.1s);
  EXPECT_TRUE(failed);
  EXPECT_THAT(Events("error"), Contains(HasSubstr("purchase thread not found")));

  // The ids already granted have to outlive the run: after the relaunch the balance is still 50 +
  // 500 = 550.
  Relaunch();
  Get<StoreManager>().ProcessPurchase(purchase);
  Wait(0.1s);
  EXPECT_EQ(Coins(), 550);
}

// Each round buys a starter bundle, lets the game run one frame longer than the round before and
// kills it. The next launch must make good whatever was charged. The rounds end once the goods
// arrive before the kill, as every earlier frame has then been tried.
TEST_F(ShopJourney, AKillOnAnyFrameOfAPurchaseEndsWithOneGrantOrNoCharge) {
  Launch();
  const int magnets = Owned("magnet");
  int frames = 0;
  for (;; ++frames) {
    // Stops the test if the grant never comes, as the loop has no other bound.
    ASSERT_LT(frames, 300);
    OpenShop();
    const int before = Coins();
    Press(kStarter);
    for (int frame = 0; frame < frames; ++frame) {
      // The back key takes a single frame, where a tap takes two.
      SettledScreen() == "PopupConfirmation" ? _game.Back() : _game.RunFrames(1);
    }
    const bool granted = Coins() > before;
    _game.Kill();
    Launch();
    Wait(0.1s);

    const int charges = StoreEvents("Charged");
    // Charges add up over the rounds, so the whole balance is checked each time: after three
    // charges it must be 3050, with nine magnets more and three acknowledgements.
    ASSERT_EQ(Coins(), 50 + charges * kStarterCoins) << "killed after " << frames;
    ASSERT_EQ(Owned("magnet"), magnets + charges * kStarterMagnets) << "killed after " << frames;
    ASSERT_EQ(StoreEvents("Acknowledged"), charges) << "killed after " << frames;
    if (granted) break;
  }
  // Only the kill in the frame of the tap came before the charge.
  EXPECT_EQ(StoreEvents("Charged"), frames);
}

TEST_F(ShopJourney, InALevelTheShopLeadsBackToThePopupThatLackedTheCoins) {
  Launch();
  RunOutOfTime();
  EXPECT_FALSE(Look().HasButton("PopupOutOfTime/_bundleContextDisplayer"));
  Press("PopupOutOfTime/_coinsBuyButton");
  WaitForScreen("ViewShop");
  Press(kStarter);
  Confirm();
  Wait(2s);
  // Buying in the shop must not set the level going, since the shop and the popup still cover it.
  EXPECT_EQ(Look().State, "Pause");

  CloseShopOnto("PopupOutOfTime");
  EXPECT_EQ(Look().State, "Pause");
  Press("PopupOutOfTime/_coinsBuyButton");
  WaitUntil("play to go on", StagePlayer::CanAct);
  Wait(1s);
  // The popup's own price is 100: 50 + 1000 - 100 = 950. The time bought lifts the clock from the
  // 0.2 s it was cut to.
  EXPECT_EQ(Coins(), 50 + kStarterCoins - 100);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewGame"));
  EXPECT_GT(Look().TimeLeft, 50s);
}

TEST_F(ShopJourney, TheLowBarSellsABundleThatIsThenMarkedAndGone) {
  constexpr std::string_view kOffer = "PopupOutOfTime/_bundleContextDisplayer";
  _game.SetRemoteConfig(R"({"_context_offers_level": 4})");
  // One digit for each offer of this list, 1 for one that is sold. Only the middle one is left, so
  // it is the one shown, and its sale turns 101 into 111.
  Set("CO_lose_no_resources", "101");
  Launch();
  RunOutOfTime();
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press(kOffer);
  Confirm();
  Wait(2s);
  EXPECT_EQ(Coins(), 50 + 1100);
  EXPECT_EQ(Saved().GetString("CO_lose_no_resources"), "111");
  EXPECT_EQ(SettledScreen(), "PopupOutOfTime");
  EXPECT_EQ(Look().State, "Pause");
  EXPECT_FALSE(Look().HasButton(kOffer));

  Press("PopupOutOfTime/_coinsBuyButton");
  WaitUntil("play to go on", StagePlayer::CanAct);
  RunOutOfTime();
  WaitForButton(kOffer);
  // With 1050 coins in hand the popup now draws on the other list. Its key, which the test didn't
  // write, appears with both offers unsold.
  EXPECT_EQ(Saved().GetString("CO_lose_has_resources"), "00");
}

// The goods are owed from the charge, so the mark that keeps an offer from being sold twice must be too.
TEST_F(ShopJourney, AnOfferKilledUnderItsConfirmationIsMarkedWithItsGoods) {
  const DateTime saturday = std::chrono::local_days(2027y / 3 / 13) + 10h;
  _game.Platform().Clock.Set(saturday);
  _game.SetRemoteConfig(R"({"_context_offers_level": 4, "_impulse_offer_level": 4})");
  // Leaves the second offer of this list for sale. The list applies by the time the clock runs
  // out, because the sale has brought the coins to 1850 by then.
  Set("CO_lose_has_resources", "10");
  Launch();
  Press("PopupImpulseOffer/_summedBuyButton");
  WaitForScreen("PopupConfirmation");
  // Charged but not confirmed. The relaunch has to bring both the goods and the mark, or the sale
  // would be offered again.
  _game.Kill();
  Launch();
  Wait(2s);
  EXPECT_EQ(Coins(), 50 + 1800);
  EXPECT_THAT(Look().Screens, Not(Contains("PopupImpulseOffer")));
  EXPECT_FALSE(Look().HasButton("ViewMainMenu/ImpulseOfferHomeButton"));

  RunOutOfTime();
  Press("PopupOutOfTime/_bundleContextDisplayer");
  WaitForScreen("PopupConfirmation");
  _game.Kill();
  Launch();
  Wait(2s);
  EXPECT_EQ(Coins(), 50 + 1800 + 800);
  EXPECT_EQ(Saved().GetString("CO_lose_has_resources"), "11");
}

TEST_F(ShopJourney, APowerUpsOfferClosesItsPopupAndResumesTheLevel) {
  _game.SetRemoteConfig(R"({"_context_offers_level": 4})");
  Set("LEVEL_INDEX", 6);
  Set("SEEN_POWERUP_magnet", 1);
  Set("CO_power_up_no_resources", "01");
  Launch();
  GetToPlay();
  Press("ViewGame/magnet");
  Press("PopupGetMorePowerUps/_bundleContextDisplayer");
  Confirm();
  Wait(2s);
  EXPECT_EQ(Owned("magnet"), 2);
  EXPECT_EQ(Saved().GetString("CO_power_up_no_resources"), "11");
  EXPECT_EQ(SettledScreen(), "ViewGame");
  EXPECT_EQ(Look().State, "ActivePlay");
}

// The shop's close used to resume the level for a few frames before the popup below paused it again.
TEST_F(ShopJourney, TheClockStandsStillUnderAPopupWhenTheShopOverItCloses) {
  OpenMagnetsPopup();
  Wait(1s);
  Press("TopBar/OnAddClick");
  WaitForScreen("ViewShop");
  // Read while the shop covers the popup. The comparison below is exact, so even one frame of
  // running time would fail it.
  const Seconds timeLeft = Look().TimeLeft;
  CloseShopOnto("PopupGetMorePowerUps");
  EXPECT_EQ(Look().TimeLeft, timeLeft);
  EXPECT_EQ(Look().State, "Pause");
}

// A screen that opens as the popup below it closes would otherwise let the level run on unseen.
TEST_F(ShopJourney, WhatOpensAsThePopupBelowClosesKeepsTheLevelPaused) {
  OpenMagnetsPopup();
  Press("PopupGetMorePowerUps/_coinsBuyButton");
  // Follows the buy with no wait, so that the shop opens while the popup is still closing.
  Press("TopBar/OnAddClick");
  WaitForScreen("ViewShop");
  Wait(1s);
  EXPECT_EQ(Look().State, "Pause");
  Press("ViewShop/_closeButton");
  WaitUntil("play to go on", StagePlayer::CanAct);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewGame"));

  Press("ViewGame/shuffle");
  EndPurchases(PurchaseEnding::Hold);
  Press("PopupGetMorePowerUps/_bundleContextDisplayer");
  // Closes the popup while the store holds the purchase. The approval on the next line then brings
  // up the confirmation just as the popup goes, and the level must stay paused until that is
  // closed.
  _game.Back();
  EndPurchases(PurchaseEnding::Approve);
  WaitForScreen("PopupConfirmation");
  Wait(1s);
  EXPECT_EQ(Look().State, "Pause");
  Confirm();
  WaitUntil("play to go on", StagePlayer::CanAct);
}

TEST_F(ShopJourney, TheWeekendSaleIsPresentedOnceSoldOnceAndComesBackTheNextWeek) {
  constexpr std::string_view kHomeButton = "ViewMainMenu/ImpulseOfferHomeButton";
  const DateTime saturday = std::chrono::local_days(2027y / 3 / 13) + 10h;
  ManualClock& clock = _game.Platform().Clock;
  clock.Set(saturday);
  Launch();
  Wait(2s);
  EXPECT_EQ(SettledScreen(), "ViewMainMenu") << "the sale's level is far off";
  EXPECT_FALSE(Look().HasButton(kHomeButton));

  _game.Quit();
  _game.SetRemoteConfig(R"({"_impulse_offer_level": 4})");
  Launch();
  WaitForScreen("PopupImpulseOffer");
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press("PopupImpulseOffer/_closeButton");
  Press(kHomeButton);
  Press("PopupImpulseOffer/_summedBuyButton");
  Confirm();
  Wait(2s);
  EXPECT_EQ(Coins(), 50 + 1800);
  EXPECT_EQ(SettledScreen(), "ViewMainMenu");
  EXPECT_FALSE(Look().HasButton(kHomeButton));

  // Still the same weekend: once bought, the sale must not be presented again.
  Relaunch();
  Wait(2s);
  EXPECT_THAT(Look().Screens, Not(Contains("PopupImpulseOffer")));

  clock.Set(saturday + 7 * 24h);
  Relaunch();
  Press("PopupDailyGift/_closeButton");
  Press("PopupImpulseOffer/_closeButton");
  WaitForButton(kHomeButton);
  // Ten days after the first Saturday is a Tuesday, outside the sale. The game stays open, so the
  // button must notice the clock by itself in about a second.
  clock.Set(saturday + 10 * 24h);
  Wait(1.1s);
  EXPECT_FALSE(Look().HasButton(kHomeButton));
}

// The store may answer a purchase in a later run of the window: the run in which it was asked for is the one
// that is bought.
TEST_F(ShopJourney, ASalePurchaseAnsweredTheNextWeekendMarksTheSaleInWhichItWasAskedFor) {
  const DateTime friday = std::chrono::local_days(2027y / 4 / 30) + 13h;
  ManualClock& clock = _game.Platform().Clock;
  clock.Set(friday);
  _game.SetRemoteConfig(R"({"_impulse_offer_level": 4})");
  Launch();
  EndPurchases(PurchaseEnding::Hold);
  Press("PopupImpulseOffer/_summedBuyButton");
  Wait(1s);
  clock.Set(friday + 7 * 24h);
  EndPurchases(PurchaseEnding::Approve);
  Confirm();
  Wait(2s);
  EXPECT_EQ(Coins(), 50 + 1800);
  // 30 April is day 31 + 28 + 31 + 30 = 120 of 2027, the day on which the purchase was asked for.
  // The store's answer came on day 127.
  EXPECT_EQ(Saved().GetString("IMPCollected"), "_120");
  _game.Quit();

  // The second weekend's sale wasn't bought, so it must still be presented and keep its button.
  clock.Set(friday + 7 * 24h + 10min);
  Launch();
  Press("PopupDailyGift/_closeButton");
  WaitForScreen("PopupImpulseOffer");
  Press("PopupImpulseOffer/_closeButton");
  WaitForButton("ViewMainMenu/ImpulseOfferHomeButton");
}

// Hiding the button once used to keep it away for the rest of the run.
TEST_F(ShopJourney, TheWeekendSalesButtonFollowsItsWindowWhileTheGameStaysOpen) {
  constexpr std::string_view kHomeButton = "ViewMainMenu/ImpulseOfferHomeButton";
  // Two minutes before noon on a Friday. The sale opens at noon, so the times below fall at
  // 12:00:05 and 12:28, and the last one on the next Friday at noon exactly.
  const DateTime beforeTheSale = std::chrono::local_days(2027y / 4 / 30) + 11h + 58min;
  ManualClock& clock = _game.Platform().Clock;
  clock.Set(beforeTheSale);
  _game.SetRemoteConfig(R"({"_impulse_offer_level": 4})");
  Launch();
  Wait(2s);
  EXPECT_FALSE(Look().HasButton(kHomeButton));

  // Goes in and out of the sale twice, as the second round shows that a hidden button can come
  // back.
  for (const DateTime inTheSale : {beforeTheSale + 2min + 5s, beforeTheSale + 30min}) {
    clock.Set(inTheSale);
    WaitForButton(kHomeButton, 3s);
    clock.Set(beforeTheSale);
    Wait(1.5s);
    EXPECT_FALSE(Look().HasButton(kHomeButton));
  }
  clock.Set(beforeTheSale + 7 * 24h + 2min);
  WaitForButton(kHomeButton, 3s);
}

TEST_F(ShopJourney, EveryBundleShowsInfiniteLivesAsTheSameDurationInEveryLanguage) {
  for (const char* language : {"en", "fr", "de", "es", "it", "pt"}) {
    Set("LANGUAGE", language);
    Launch();
    OpenShop();
    ScrollTo("ViewShop/bundle_marathon");
    EXPECT_TRUE(Look().HasText("01h")) << language;
    // One hour must not appear as 60 minutes in some languages and as 01h in others.
    EXPECT_FALSE(Look().HasText("60")) << language;
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty()) << language;
    _game.Quit();
  }
}

TEST_F(ShopJourney, ACollapsedListEndsInAButtonThatListsTheRest) {
  Launch();
  OpenShop();
  auto& list = *UIManager::GetScreen<ViewShop>().GetNode().GetComponentInChildren<ShopDisplayer>();
  // Counts afresh at each call, because the list's buttons change when it collapses and expands.
  // The reference to the list holds as long as the shop stays open.
  const auto offers = [&] { return list.GetNode().GetComponentsInChildren<BuyItemButton>().size(); };
  const std::size_t all = offers();
  list.OnShowed(ShopDisplayer::Form::Collapsed);
  Wait(1s);
  EXPECT_EQ(offers(), 3u + 2u);
  ScrollTo("ViewShop/_moreButton");
  Press("ViewShop/_moreButton");
  Wait(1s);
  EXPECT_EQ(offers(), all);
  EXPECT_FALSE(Look().HasButton("ViewShop/_moreButton"));
}

TEST_F(ShopJourney, TheFreeCoinsPopupPaysItsAmountOnlyForAWholeAdAndThenCloses) {
  Launch();
  WaitForScreen("ViewMainMenu");
  const int amount = Get<GameConfiguration>().ShopConfig->FreeCoinsItem()->AmountReward();
  UIManager::ShowScreen<PopupFreeCoins>();
  WaitForScreen("PopupFreeCoins");
  EXPECT_TRUE(Look().HasText("x" + std::to_string(amount)));
  _game.Platform().Plugin.SetAdEnding(AdEnding::Close);
  Press("PopupFreeCoins/ButtonAd");
  Wait(3s);
  // The closed ad pays nothing and leaves the popup up, which the second press relies on.
  EXPECT_EQ(Look().Coins, 50);

  _game.Platform().Plugin.SetAdEnding(AdEnding::Complete);
  Press("PopupFreeCoins/ButtonAd");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Coins, 50 + amount);
}

// However often it is tapped meanwhile, an offer plays one ad, which pays once.
TEST_F(ShopJourney, EveryOfferOfFreeCoinsIsWithdrawnWhileItsAdPlays) {
  Launch();
  WaitForScreen("ViewMainMenu");
  Wait(1s);
  const int amount = Get<GameConfiguration>().ShopConfig->FreeCoinsItem()->AmountReward();
  // Paired with the buttons by index. The first does nothing, as the home's button is already
  // there; the second has to open its popup.
  const std::function<void()> openers[] = {[] {}, [] { UIManager::ShowScreen<PopupFreeCoins>(); }};
  const char* buttons[] = {"ViewMainMenu/FreeCoinsAdHomeButton", "PopupFreeCoins/ButtonAd"};
  for (int offer = 0; offer < 2; ++offer) {
    SCOPED_TRACE(buttons[offer]);
    const int coins = Coins();
    openers[offer]();
    WaitForButton(buttons[offer]);
    // The ad doesn't end by itself, so the test can look at the screen while it plays. The message
    // below ends it.
    _game.Platform().Plugin.SetAdEnding(AdEnding::None);
    Press(buttons[offer]);
    Wait(0.5s);
    EXPECT_FALSE(Look().HasButton(buttons[offer]));
    _game.Platform().Plugin.SetAdEnding(AdEnding::Complete);
    _game.Message("OnRewardedCompleted", "");
    // Leaves time for a second payment to show: the balance must have grown by one amount, not
    // two.
    Wait(3s);
    EXPECT_EQ(Coins(), coins + amount);
    WaitForScreen("ViewMainMenu");
  }
}

}  // namespace
}  // namespace Vaskel
