#include <fmt/format.h>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "economy/shop/buy_item_button.h"
#include "features/dice/feature_dice_system.h"
#include "features/dice/screen_feature_dice.h"
#include "features/dice/table/dice_table.h"
#include "features/dice/table/dice_thrower.h"
#include "support/journey_test.h"
#include "support/services_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::Not;

class DieSlowTest : public ServicesTest {
 protected:
  static constexpr Seconds kLongFrame = 100ms;

  // Face i is in pool i.
  DieSlowTest() {
    Get<PlayerData>().VolumeFlag.Set(false);
    _table = &Root().AddChild<DiceTable>("table");
    std::vector<FaceReward> faces = Get<GameConfiguration>().FeatureDiceConfig->GetDiceSpread(6, -1);
    for (int pool = 0; FaceReward & face : faces) face.Pool = pool++;
    _table->Die().Init(faces);
  }

  // The time until a face was read. `meddle` runs before each frame.
  Seconds Throw(const std::function<void(RigidBody&)>& meddle = [](RigidBody&) {}) {
    bool read = false;
    _table->Reset();
    _table->Thrower().Launch([&](const FaceReward& won, Node& face, Node&) {
      read = true;
      ++_counts.at(static_cast<std::size_t>(won.Pool));
      _leastUpright = std::min(_leastUpright, -face.Forward().y);
    });
    Seconds time{};
    for (; !read && time < 60s; time += kLongFrame) {
      meddle(_table->Die().Rb());
      _engine->RunFrame(kLongFrame);
      _fastestSpin = std::max(_fastestSpin, glm::length(_table->Die().Rb().AngularVelocity()));
    }
    return time;
  }

  DiceTable* _table = nullptr;
  std::array<int, 6> _counts{};
  float _leastUpright = 1;
  // Radians a second.
  float _fastestSpin = 0;
};

TEST_F(DieSlowTest, IsFairAndComesToRestFlatByItself) {
  Seconds longest{};
  for (int i = 0; i < 600; ++i) longest = std::max(longest, Throw());
  EXPECT_THAT(_counts, Each(AllOf(Ge(65), Le(135))));
  EXPECT_LT(longest, 8s);
  EXPECT_GT(_leastUpright, 0.99f);
  EXPECT_LT(_fastestSpin, 60) << "The walls' pushes fed on themselves";
}

TEST_F(DieSlowTest, IsReadAsItLiesWhenItNeverSettlesOrLeavesTheBox) {
  EXPECT_NEAR(Throw([](RigidBody& die) { die.AddTorqueImpulse({0, 20, 0}); }).count(), 10.5, 0.3);
  EXPECT_LT(Throw([](RigidBody& die) { die.Teleport({40, 0, 0}, kNoRotation); }), 1s);
}

class GiftsJourney : public JourneyTest {
 protected:
  // What the player holds of everything that a die or a gift may give. Unlimited lives count in minutes.
  std::map<std::string, int> Holdings() {
    std::map<std::string, int> held{{"infinite_lives", Saved().GetInt("AMOUNT_START_INFINITE") / 60}};
    for (const auto& [id, item] : Get<GameConfiguration>().Items) held.emplace(id, item->Total());
    return held;
  }
  // "coins:30," as the ledger has it.
  std::pair<std::string, int> Owed() {
    const std::string debt = Saved().GetString("OWED_REWARDS");
    return {debt.substr(0, debt.find(':')), std::stoi(debt.substr(debt.find(':') + 1))};
  }
  bool Shows(std::string_view path) {
    return std::ranges::count(Look().Buttons, path, &SeenButton::Path) > 0;
  }
  void LaunchOnALaterDay() {
    Set("APP_FIST_DAY", 1);
    Set("LEVEL_INDEX", 6);
    Launch();
  }
  void OpenTheDice() {
    Set("LEVEL_INDEX", 30);
    Launch();
    Press("ViewMainMenu/HomeButtonDice");
  }
};

TEST_F(GiftsJourney, TheDieIsThrownOnceForFreeAndOnceForAnAdInEachPeriod) {
  OpenTheDice();
  std::vector<int> pools;
  for (const char* button : {"ScreenFeatureDice/ThrowButton", "ScreenFeatureDice/_adBuyButton"}) {
    auto expected = Holdings();
    Press(button);
    Wait(0.5s);
    _game.Back();
    WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
    expected[Owed().first] += Owed().second;
    pools.push_back(Saved().GetInt("DICE_KEY_POOL"));
    Press("PopupFeatureDiceRewardOpen/OnClaimPress");
    Wait(0.2s);
    EXPECT_EQ(Holdings(), expected);
  }
  EXPECT_NE(pools[0], pools[1]);
  Press("ViewMainMenu/HomeButtonDice");
  Wait(1s);
  EXPECT_EQ(Look().Screens.back(), "ViewMainMenu");

  _game.Platform().Clock.Set(Time::Now() + 6h);
  Wait(1.5s);
  Press("ViewMainMenu/HomeButtonDice");
  WaitForButton("ScreenFeatureDice/ThrowButton");
  EXPECT_EQ(Saved().GetInt("DICE_COLLECTED_AD"), 0);
}

// The period runs six hours from the free throw.
TEST_F(GiftsJourney, TheDieStaysUntilTheAdForItsThrowHasEnded) {
  OpenTheDice();
  Press("ScreenFeatureDice/ThrowButton");
  Wait(0.5s);
  _game.Back();
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  WaitForButton("ScreenFeatureDice/_adBuyButton");
  _game.Platform().Plugin.SetAdEnding(AdEnding::None);
  Press("ScreenFeatureDice/_adBuyButton");
  _game.Back();
  Wait(1s);
  EXPECT_EQ(Look().Screens.back(), "ScreenFeatureDice") << "no leaving while the ad plays";
  _game.Message("OnRewardedCompleted", "");
  _game.Message("OnRewardedClosed", "");
  Wait(0.5s);
  _game.Back();
  WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
}

// The die rolls for a while after its ad has ended; a kill meanwhile keeps the throw that the ad paid for.
TEST_F(GiftsJourney, AThrowThatAnAdPaidForIsKeptThroughAKillWhileTheDieRolls) {
  OpenTheDice();
  Press("ScreenFeatureDice/ThrowButton");
  WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  WaitForButton("ScreenFeatureDice/_adBuyButton");
  _game.Platform().Plugin.SetAdEnding(AdEnding::None);
  Press("ScreenFeatureDice/_adBuyButton");
  _game.Message("OnRewardedCompleted", "");
  _game.Message("OnRewardedClosed", "");
  Wait(0.2s);
  _game.Kill();
  Launch();
  Press("ViewMainMenu/HomeButtonDice");
  auto expected = Holdings();
  Press("ScreenFeatureDice/ThrowButton");
  WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
  EXPECT_EQ(Saved().GetInt("DICE_COLLECTED_AD"), 1) << "the paid throw is the period's ad throw";
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  EXPECT_NE(Holdings(), expected);
}

TEST_F(GiftsJourney, AScreenLeftOpenOffersTheFreeThrowWhenItIsBackAndAnAdThrowIsAlwaysTheAds) {
  const auto throwWith = [this](const std::string& button) {
    Press("ScreenFeatureDice/" + button);
    WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
    Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  };
  OpenTheDice();
  throwWith("ThrowButton");
  WaitForButton("ScreenFeatureDice/_adBuyButton");
  EXPECT_FALSE(Shows("ScreenFeatureDice/ThrowButton"));

  _game.Platform().Clock.Set(Time::Now() + 6h + 5min);
  WaitForButton("ScreenFeatureDice/ThrowButton");
  EXPECT_FALSE(Shows("ScreenFeatureDice/_adBuyButton"));
  throwWith("ThrowButton");
  const std::string freeThrowAt = Saved().GetString("DICE_START_GAIN_AT");

  // The next refill comes while the ad plays: the ad still pays for the ad throw, not the free one.
  _game.Platform().Plugin.SetAdEnding(AdEnding::Sheet);
  Press("ScreenFeatureDice/_adBuyButton");
  WaitForButton("Sheet/Confirm");
  _game.Platform().Clock.Set(Time::Now() + 6h + 5min);
  Wait(1.5s);
  Press("Sheet/Confirm");
  WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
  EXPECT_EQ(Saved().GetString("DICE_START_GAIN_AT"), freeThrowAt);
  EXPECT_EQ(Saved().GetInt("DICE_COLLECTED_AD"), 1);
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");

  // The free throw that is back begins a period with an ad throw of its own.
  Press("ViewMainMenu/HomeButtonDice");
  throwWith("ThrowButton");
  EXPECT_NE(Saved().GetString("DICE_START_GAIN_AT"), freeThrowAt);
  EXPECT_EQ(Saved().GetInt("DICE_COLLECTED_AD"), 0);
  WaitForButton("ScreenFeatureDice/_adBuyButton");
}

// Left open or launched after the clock went back a month, the die waits one period from then at most.
TEST_F(GiftsJourney, AClockSetBackNeverPutsTheFreeThrowMoreThanAPeriodAway) {
  const auto throwForFree = [this] {
    Press("ViewMainMenu/HomeButtonDice");
    Press("ScreenFeatureDice/ThrowButton");
    WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
    Press("PopupFeatureDiceRewardOpen/OnClaimPress");
    Press("ScreenFeatureDice/_skipButton");
    WaitForScreen("ViewMainMenu");
  };
  const auto expectAPeriodAtMost = [this](std::string_view how) {
    EXPECT_TRUE(Look().HasText("05h 59m")) << how;
    const std::optional<DateTime> start = Calendar::FromText(Saved().GetString("DICE_START_GAIN_AT"));
    ASSERT_TRUE(start) << how;
    EXPECT_LE(*start, Time::Now()) << how;
    _game.Platform().Clock.Set(Time::Now() + 6h + 1s);
    Wait(1.5s);
    EXPECT_FALSE(Get<FeatureDiceSystem>().IsCollectedFree()) << how;
  };
  Set("LEVEL_INDEX", 30);
  Launch();
  throwForFree();
  _game.Platform().Clock.Set(Time::Now() - 28 * 24h);
  Wait(1.5s);
  expectAPeriodAtMost("left open");

  throwForFree();
  _game.Kill();
  _game.Platform().Clock.Set(_game.Platform().Clock.Now() - 28 * 24h);
  Launch();
  Press("PopupDailyGift/_closeButton");
  WaitForScreen("ViewMainMenu");
  expectAPeriodAtMost("launched");
}

// As a refilled life does, a free throw that a period's end has given stays, left open or killed.
TEST_F(GiftsJourney, AFreeThrowThatHomeHasShownStaysWhenTheClockGoesBack) {
  const DateTime noon = Calendar::MakeDate(2027, 3, 10) + 12h;
  _game.Platform().Clock.Set(noon);
  OpenTheDice();
  for (const char* button : {"ScreenFeatureDice/ThrowButton", "ScreenFeatureDice/_adBuyButton"}) {
    Press(button);
    WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
    Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  }
  WaitForScreen("ViewMainMenu");
  _game.Platform().Clock.Set(noon + 6h + 1min);
  Wait(3s);
  ASSERT_TRUE(Look().HasText("Free"));
  _game.Platform().Clock.Set(noon + 10min);
  Wait(3s);
  EXPECT_TRUE(Look().HasText("Free")) << "left open";
  EXPECT_FALSE(Look().HasText("05h 50m"));
  _game.Kill();
  Launch();
  Wait(3s);
  EXPECT_TRUE(Look().HasText("Free")) << "killed";
  Press("ViewMainMenu/HomeButtonDice");
  WaitForButton("ScreenFeatureDice/ThrowButton");
  EXPECT_FALSE(Shows("ScreenFeatureDice/_adBuyButton"));
  Press("ScreenFeatureDice/ThrowButton");
  WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  WaitForButton("ScreenFeatureDice/_adBuyButton");
  EXPECT_FALSE(Get<FeatureDiceSystem>().CollectedAd()) << "the free throw begins a period of its own";
}

// A press in the very frame in which the period ends, before the screen has armed the free throw.
TEST_F(GiftsJourney, AnAdThrowPressedAsTheFreeThrowComesBackIsWithdrawnWithAWord) {
  OpenTheDice();
  Press("ScreenFeatureDice/ThrowButton");
  WaitForButton("PopupFeatureDiceRewardOpen/OnClaimPress");
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  WaitForButton("ScreenFeatureDice/_adBuyButton");
  ForgetEvents();
  _game.Platform().Clock.Set(Time::Now() + 6h + 1min);
  Node& adOffer = *UIManager::GetScreen<ScreenFeatureDice>().GetNode().Find("_adBuyButton");
  adOffer.GetComponent<BuyItemButton>()->OnButtonClick();
  WaitForScreen("PopupConfirmation");
  EXPECT_TRUE(Look().HasText("Your free throw is back: roll the die for free."));
  EXPECT_THAT(Events("plugin"), Not(Contains("ShowRewarded")));
  Press("PopupConfirmation/TriggerHide");
  WaitForButton("ScreenFeatureDice/ThrowButton");
  EXPECT_FALSE(Shows("ScreenFeatureDice/_adBuyButton"));
}

TEST_F(GiftsJourney, AThrowIsPaidOnceWhenTheGameIsKilledBeforeItsPopup) {
  OpenTheDice();
  auto expected = Holdings();
  Press("ScreenFeatureDice/ThrowButton");
  WaitUntil("the die to settle", [&] { return Saved().Has("OWED_REWARDS"); });
  expected[Owed().first] += Owed().second;
  _game.Kill();
  Launch();
  Relaunch();
  EXPECT_EQ(Holdings(), expected);
  EXPECT_TRUE(Get<FeatureDiceSystem>().IsCollectedFree());
}

TEST_F(GiftsJourney, TheGiftComesFromTheSecondDayOnceADayAndWaitsOnTheHomeView) {
  Set("LEVEL_INDEX", 3);
  Launch();
  Wait(2s);
  EXPECT_EQ(Look().Screens.back(), "ViewMainMenu");
  EXPECT_FALSE(Shows("ViewMainMenu/HomeButtonDailyGift"));

  _game.Platform().Clock.Set(Time::Now() + 24h);
  Relaunch();
  Press("PopupDailyGift/_closeButton");
  Press("ViewMainMenu/HomeButtonDailyGift");
  auto expected = Holdings();
  Press("PopupDailyGift/DailyGiftChest#2");
  expected[Owed().first] += Owed().second;
  Press("PopupDailyGift/_closeButton");
  Wait(2s);
  EXPECT_EQ(Holdings(), expected);
  EXPECT_FALSE(Shows("ViewMainMenu/HomeButtonDailyGift"));
  Relaunch();
  Wait(2s);
  EXPECT_EQ(Look().Screens.back(), "ViewMainMenu");
}

// The first day is the date of the first run: the same day of the year comes round again, on 9 March in a
// leap year, and has its gift.
TEST_F(GiftsJourney, OnlyTheDateOfTheFirstRunHasNoGift) {
  const auto launchOn = [this](DateTime day) {
    _game.Platform().Clock.Set(day + 12h);
    _game.Kill();
    Launch();
    Wait(2s);
    return Look().Screens.back();
  };
  Set("LEVEL_INDEX", 20);
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 10) + 12h);
  Launch();
  Wait(2s);
  ASSERT_EQ(Look().Screens.back(), "ViewMainMenu");
  EXPECT_EQ(launchOn(Calendar::MakeDate(2027, 3, 10)), "ViewMainMenu") << "the first day, launched again";
  EXPECT_EQ(launchOn(Calendar::MakeDate(2028, 3, 9)), "PopupDailyGift") << "its day of the year";
  EXPECT_EQ(launchOn(Calendar::MakeDate(2028, 3, 10)), "PopupDailyGift") << "its date";
  EXPECT_EQ(launchOn(Calendar::MakeDate(2027, 3, 10)), "ViewMainMenu") << "the clock back on the first day";

  // A save that an older version began holds only the day of the year, and its first day has passed.
  _game.Kill();
  Set("APP_FIRST_DATE", "");
  Launch();
  EXPECT_EQ(launchOn(Calendar::MakeDate(2029, 3, 10)), "PopupDailyGift");
  EXPECT_EQ(launchOn(Calendar::MakeDate(2027, 3, 10)), "PopupDailyGift");
}

// The day of the year that an older version saved can't take the first date that the newer key holds: the
// first day stays the date, and a later day has its gift. Only where neither can be read is today the first.
TEST_F(GiftsJourney, ADayOfTheYearThatCannotBeReadLeavesTheFirstDateAndItsGift) {
  const auto launchOn = [this](DateTime day) {
    _game.Platform().Clock.Set(day + 11h);
    Launch();
    Wait(2s);
    std::string shown = Look().Screens.back();
    _game.Kill();
    return shown;
  };
  Set("LEVEL_INDEX", 20);
  Set("APP_FIRST_DATE", "2027-03-10");
  for (const SettingsStore::Value& spoilt : {SettingsStore::Value("zz"), SettingsStore::Value(3.75F)}) {
    for (const auto& [day, shown] : {std::pair{Calendar::MakeDate(2027, 3, 23), "PopupDailyGift"},
                                     std::pair{Calendar::MakeDate(2027, 3, 10), "ViewMainMenu"}}) {
      Set("APP_FIST_DAY", spoilt);
      EXPECT_EQ(launchOn(day), shown) << Calendar::ToText(day);
      EXPECT_EQ(Saved().GetString("APP_FIRST_DATE"), "2027-03-10");
      EXPECT_EQ(Saved().GetInt("APP_FIST_DAY"), 69);
    }
  }

  Set("APP_FIST_DAY", "zz");
  Set("APP_FIRST_DATE", "");
  EXPECT_EQ(launchOn(Calendar::MakeDate(2027, 3, 23)), "ViewMainMenu");
  EXPECT_EQ(Saved().GetString("APP_FIRST_DATE"), "2027-03-23");
  EXPECT_EQ(Saved().GetInt("APP_FIST_DAY"), 82);
}

// Shown on 10 March and picked after midnight, the popup took 10 March's gift, and 11 March has its own.
TEST_F(GiftsJourney, APickTakesTheGiftOfTheDayThatItsPopupWasShownFor) {
  Set("APP_FIST_DAY", 60);
  Set("LEVEL_INDEX", 6);
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 10) + 23h + 58min);
  Launch();
  WaitForScreen("PopupDailyGift");
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 11) + 30s);
  Wait(1s);
  Press("PopupDailyGift/DailyGiftChest");
  Press("PopupDailyGift/_closeButton");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Saved().GetString("DAILY_KEY"), "2027-03-10");
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 11) + 9h);
  _game.Quit();
  Launch();
  WaitForScreen("PopupDailyGift");
}

// The clock goes back a day and forth again, twice: each day's gift is given once.
TEST_F(GiftsJourney, ADaysGiftIsGivenOnceHoweverTheClockMoves) {
  const auto launchOn = [this](int day) {
    _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, day) + 12h);
    _game.Quit();
    Launch();
    Wait(2s);
  };
  const auto pick = [this] {
    WaitForScreen("PopupDailyGift");
    Press("PopupDailyGift/DailyGiftChest");
    Press("PopupDailyGift/_closeButton");
    WaitForScreen("ViewMainMenu");
  };
  Set("LIVES", 5);
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 10) + 12h);
  LaunchOnALaterDay();
  pick();
  launchOn(9);
  pick();
  const auto held = Holdings();
  for (int round = 0; round < 2; ++round) {
    for (const int day : {10, 9}) {
      launchOn(day);
      EXPECT_EQ(Look().Screens.back(), "ViewMainMenu") << "on " << day << " March, round " << round;
      EXPECT_FALSE(Shows("ViewMainMenu/HomeButtonDailyGift"));
    }
  }
  EXPECT_EQ(Holdings(), held);
  EXPECT_EQ(Saved().GetString("DAILY_KEY"), "2027-03-10,2027-03-09");
}

// The record gives way at its oldest end, and reads the day of the year that an older save kept.
TEST_F(GiftsJourney, TheRecordOfDaysTakenKeepsTheLatestMonthOfPicks) {
  std::string january;
  for (int day = 1; day <= 31; ++day) january += fmt::format("{}2027-01-{:02}", day > 1 ? "," : "", day);
  Set("DAILY_KEY", january);
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 10) + 12h);
  LaunchOnALaterDay();
  WaitForScreen("PopupDailyGift");
  Press("PopupDailyGift/DailyGiftChest");
  EXPECT_EQ(Saved().GetString("DAILY_KEY"), january.substr(11) + ",2027-03-10");

  _game.Kill();
  Set("DAILY_KEY", Calendar::DayOfYear(Calendar::MakeDate(2027, 3, 10)));
  Launch();
  Wait(2s);
  EXPECT_EQ(Look().Screens.back(), "ViewMainMenu") << "taken, in an older save";
}

// Told as any damaged value is, and the day's gift is offered.
TEST_F(GiftsJourney, ARecordOfANumberThatIsNoDayIsToldAndSetAside) {
  for (const int number : {2147483647, 367, 0, -5}) {
    Set("DAILY_KEY", number);
    LaunchOnALaterDay();
    WaitUntil("the sheet", [&] {
      return Look().HasButton("Sheet/Confirm") && std::ranges::any_of(Look().Texts, [](const auto& seen) {
               return seen.Text.find("could not be read: DAILY_KEY.") != std::string::npos;
             });
    });
    Press("Sheet/Confirm");
    WaitForScreen("PopupDailyGift");
    _game.Kill();
  }
}

// A full record, whose last pick is its earliest day, as an older version could leave it after the clock went
// back: the days before its earliest were given, and a new pick lets the earliest date go.
TEST_F(GiftsJourney, AFullRecordCountsTheDaysBeforeItsEarliestAsTaken) {
  std::string picks;
  for (int day = 12; day <= 31; ++day) picks += fmt::format("2027-03-{:02},", day);
  for (int day = 1; day <= 10; ++day) picks += fmt::format("2027-04-{:02},", day);
  const std::string march10 = "2027-03-10";
  Set("DAILY_KEY", picks + march10);
  const auto launchOn = [this](int month, int day) {
    _game.Platform().Clock.Set(Calendar::MakeDate(2027, month, day) + 12h);
    _game.Quit();
    Launch();
    Wait(2s);
  };
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 9) + 12h);
  LaunchOnALaterDay();
  Wait(2s);
  EXPECT_EQ(Look().Screens.back(), "ViewMainMenu") << "on 9 March";

  launchOn(4, 11);
  WaitForScreen("PopupDailyGift");
  Press("PopupDailyGift/DailyGiftChest");
  Press("PopupDailyGift/_closeButton");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Saved().GetString("DAILY_KEY"), picks + "2027-04-11");
  const auto held = Holdings();
  for (const int day : {10, 11, 12}) {
    launchOn(3, day);
    EXPECT_EQ(Look().Screens.back(), "ViewMainMenu") << "on " << day << " March";
    EXPECT_FALSE(Shows("ViewMainMenu/HomeButtonDailyGift"));
  }
  EXPECT_EQ(Holdings(), held);
}

TEST_F(GiftsJourney, ADoubledGiftIsPaidTwiceEvenWhenTheGameQuitsDuringItsWait) {
  LaunchOnALaterDay();
  WaitForScreen("PopupDailyGift");
  auto expected = Holdings();
  Press("PopupDailyGift/DailyGiftChest");
  const auto [item, amount] = Owed();
  expected[item] += 2 * amount;
  Press("PopupDailyGift/OnClaimX2Press");
  WaitUntil("the ad to end", [&] { return Owed().second > amount; });
  Relaunch();
  EXPECT_EQ(Holdings(), expected);
}

// The popup's close stays in reach while the ad plays: closing it pays the gift once, and the ad's end the
// rest.
TEST_F(GiftsJourney, AnAdThatEndsAfterThePopupClosedStillPaysTheDouble) {
  LaunchOnALaterDay();
  WaitForScreen("PopupDailyGift");
  auto expected = Holdings();
  Press("PopupDailyGift/DailyGiftChest");
  const auto [item, amount] = Owed();
  WaitForButton("PopupDailyGift/OnClaimX2Press");
  _game.Platform().Plugin.SetAdEnding(AdEnding::None);
  Press("PopupDailyGift/OnClaimX2Press");
  Press("PopupDailyGift/_closeButton");
  WaitUntil("the popup to close", [&] { return Look().Screens.back() != "PopupDailyGift"; });
  expected[item] += amount;
  EXPECT_EQ(Holdings(), expected) << "paid once at the close";
  _game.Message("OnRewardedCompleted", "");
  _game.Message("OnRewardedClosed", "");
  expected[item] += amount;
  EXPECT_EQ(Holdings(), expected) << "and once more in the frame of the ad's end";
  Relaunch();
  EXPECT_EQ(Holdings(), expected);
}

TEST_F(GiftsJourney, AnAdThatIsClosedEarlyGivesTheClaimBackAndPaysOnce) {
  LaunchOnALaterDay();
  WaitForScreen("PopupDailyGift");
  auto expected = Holdings();
  Press("PopupDailyGift/DailyGiftChest");
  expected[Owed().first] += Owed().second;
  WaitForButton("PopupDailyGift/OnClaimX2Press");
  _game.Platform().Plugin.SetAdEnding(AdEnding::None);
  Press("PopupDailyGift/OnClaimX2Press");
  EXPECT_FALSE(Shows("PopupDailyGift/OnClaimPress")) << "while the ad plays";
  _game.Message("OnRewardedClosed", "");
  Press("PopupDailyGift/OnClaimPress");
  WaitUntil("the popup to close", [&] { return Look().Screens.back() != "PopupDailyGift"; });
  EXPECT_EQ(Holdings(), expected);
}

}  // namespace
}  // namespace Vaskel
