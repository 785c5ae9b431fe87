/*
 * Checks the two features that greet the player at home, the road of timed events and the chests
 * of the chapters, above all that each prize is paid once across quits, kills and changes of the
 * clock. The tests write progress into the save, launch, move the platform's clock or win a small
 * level, and let the bot press on until home has settled. A saved run id together with a total
 * carries the road from launch to launch, while a saved level number does so for the chapters. The
 * last test reads chapter tables directly from JSON.
 */
#include <fmt/format.h>

#include <set>

#include "board/symbols/symbol_scriptable_object.h"
#include "core/config/content_reader.h"
#include "core/config/game_configuration.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/time/calendar.h"
#include "core/tools/text_parsing.h"
#include "engine/localization/localization.h"
#include "features/chapters/chapter_reward_system.h"
#include "features/road/road_system.h"
#include "features/road/screens/cell_road_vertical_info.h"
#include "features/road/screens/popup_road_details.h"
#include "features/road/screens/popup_road_reward_open.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "support/journey_test.h"
#include "support/level_test.h"
#include "ui/screens/ui_manager.h"
#include "ui/themes/theme.h"

namespace Vaskel {
namespace {

using testing::IsEmpty;

constexpr int kCoins = 1000, kLevelCoins = 20;
// The weekly road: what its first and last stages pay, and the total from which it stands on the last.
constexpr int kFirstPrize = 20, kLastPrize = 300, kLastStageFrom = 230;
constexpr const char* kChapterKey = "CH_Reward_LastLevelNumberDisplayed";
constexpr const char* kBanner = "ViewMainMenu/OnRoadClick";
constexpr const char* kInvitation = "ViewMainMenu/OnJoinRoadClick";
constexpr const char* kClaim = "PopupGenericRewards/ClaimRewards";

class HomeFeatureJourney : public JourneyTest {
 protected:
  HomeFeatureJourney() { Set("COINS", kCoins); }

  // Presses what the bot would, except on the home view.
  void GoOnUntil(std::string_view what, const std::function<bool()>& condition) {
    // At most 80 steps, each waiting up to half a second but ending early when the condition comes
    // true.
    for (int step = 0; step < 80 && !condition(); ++step) {
      const std::string screen = SettledScreen();
      const Sight sight = Look();
      // The button points into the sight's list, so the sight is kept until the tap. At home
      // nothing is pressed, or the bot would start a level.
      const SeenButton* button = screen == "ViewMainMenu" ? nullptr : ChooseButton(screen, sight.Buttons);
      if (button) _game.Tap(button->Position);
      _game.WaitUntil(condition, 0.5s);
    }
    ASSERT_TRUE(condition()) << "Never came to " << what;
  }
  void SettleAtHome() {
    GoOnUntil("the end of the home sequence", [] {
      // Both are needed: the home view is also on top between two popups of the sequence.
      return SettledScreen() == "ViewMainMenu" && !Get<LevelManager>().DisplayingPopupsInMenuInProgress;
    });
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Look().HasText(text); }, 5s);
  }
  // Reads the save instead of the counter on screen, which may lag behind while coins are flying.
  int Coins() { return Saved().GetInt("COINS"); }
};

// It opens at level 4 here, before the other features do. The clock begins in the trip to the moon.
class RoadJourney : public HomeFeatureJourney {
 protected:
  RoadJourney() {
    // Index 3 is level 4, the level at which the remote configuration opens the road.
    Set("LEVEL_INDEX", 3);
    _game.SetRemoteConfig(R"({"_road_start_level": 4})");
  }

  void LaunchJoined(int total) {
    // An id joins the event's name to the day of the year on which the run began: day 67 of 2027
    // is Monday, 8 March.
    Set("ROAD_ID", "moon_67");
    // A total of zero or more means a joined run, while negative values tell how far its
    // invitation has got.
    Set("ROAD_AMOUNT", total);
    Launch();
    SettleAtHome();
  }
  // A level of four trios, one of which is the road's.
  void UseSmallLevels() {
    // Changes the running game's configuration, so it is needed again after every launch, which is
    // why each win goes through here.
    ShrinkLevels(Get<GameConfiguration>(), 1);
    Get<GameConfiguration>().SkipHomeUntilLevelNumber = {};
  }
  void WinThreeItems() {
    UseSmallLevels();
    PlayLevels(_game, 1);
  }
  void WinThreeItemsAndGoHome() {
    WinThreeItems();
    SettleAtHome();
  }
  // The moon's run ends on Thursday at 20:00, and the player was nine items short of its last stage.
  void WinTheLastStageAndGoHomeAt(int month, int day, std::chrono::seconds time) {
    // Ten minutes before the run ends, so the level is won inside it.
    SetClock(2027, 3, 11, 19h + 50min);
    LaunchJoined(kLastStageFrom);
    WinThreeItems();
    // The clock moves between the win and the return home: the items were earned in time, but the
    // prize falls due at the new hour.
    SetClock(2027, month, day, time);
    SettleAtHome();
  }
  void SetClock(int year, int month, int day, std::chrono::seconds time) {
    _game.Platform().Clock.Set(Calendar::MakeDate(year, month, day) + time);
  }
  int Total() { return Saved().GetInt("ROAD_AMOUNT"); }
};

TEST_F(RoadJourney, ARunIsOfferedTwiceAndAfterThatOnlyByItsButton) {
  Launch();
  // Each refusal moves the saved status on, to -2 and then to -1. The launch after that shows no
  // popup, so the invitation button is pressed instead.
  for (const int status : {-2, -1}) {
    Press("PopupRoadUnlock/_closeButton");
    EXPECT_EQ(Total(), status);
    Relaunch();
  }
  Press(kInvitation);
  // Opening the offer by hand does not change the status; only the start button below turns it
  // into a joined run at 0.
  EXPECT_EQ(Total(), -1);
  Press("PopupRoadUnlock/OnInfoClick");
  WaitForScreen("PopupRoadDetails");
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press("PopupRoadDetails/_closeButton");
  Press("PopupRoadUnlock/OnStartClick");

  WaitForButton(kBanner);
  EXPECT_EQ(Total(), 0);
  EXPECT_TRUE(Look().HasText("0 / 6"));
  EXPECT_FALSE(Look().HasButton(kInvitation));
}

// However its id is spoilt, the joined progress stays with the open run, and no invitation comes again.
TEST_F(RoadJourney, ARunIdThatCannotBeReadLeavesItsProgressToTheOpenRun) {
  for (const SettingsStore::Value& spoilt :
       {SettingsStore::Value(""), SettingsStore::Value("garbage"), SettingsStore::Value(5)}) {
    // An empty text, a text of another form and a number in place of a text.
    Set("ROAD_ID", spoilt);
    Set("ROAD_AMOUNT", 3);
    Launch();
    SettleAtHome();
    EXPECT_EQ(Total(), 3);
    EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67");
    EXPECT_TRUE(Look().HasText("3 / 6"));
    EXPECT_FALSE(Look().HasButton(kInvitation));
    _game.Kill();
  }
}

TEST_F(RoadJourney, ItemsWonByTouchPayAStageOnce) {
  LaunchJoined(5);
  WinThreeItemsAndGoHome();
  // From 5 the three items lead to 8. That passes the first stage of 6, pays 20 coins and leaves 2
  // of the next 9.
  EXPECT_EQ(Total(), 8);
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kFirstPrize);
  EXPECT_TRUE(Look().HasText("2 / 9"));
  Relaunch();
  // The relaunch reads the same total again and must not pay for it again.
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kFirstPrize);
}

TEST_F(RoadJourney, TheLastStageIsShownUntilItPaysAndNothingPaysAfterIt) {
  LaunchJoined(kLastStageFrom);
  ASSERT_TRUE(Look().HasButton(kBanner));
  // At 230 the player stands on the last stage with a single item to go.
  EXPECT_TRUE(Look().HasText("0 / 1"));
  EXPECT_TRUE(Look().HasText(fmt::format("x{}", kLastPrize)));
  Press(kBanner);
  WaitForScreen("PopupRoadDetails");
  EXPECT_FALSE(Look().HasText("Completed!"));
  // Counted so that the checks in the loop cannot pass merely because no last row was found.
  int lastRows = 0;
  for (const CellRoadVerticalInfo* cell :
       UIManager::GetScreen<PopupRoadDetails>().GetNode().GetComponentsInChildren<CellRoadVerticalInfo>()) {
    if (!cell->Data().IsLast) continue;
    ++lastRows;
    // The row is the current one and not yet a completed one, although no other stage follows it.
    EXPECT_TRUE(cell->Data().IsCurrent);
    EXPECT_FALSE(cell->Data().IsCompleted) << "Its prize is still to be won";
  }
  EXPECT_GT(lastRows, 0);
  Press("PopupRoadDetails/_closeButton");
  Relaunch();
  SettleAtHome();
  EXPECT_TRUE(Look().HasButton(kBanner)) << "Also after a relaunch";

  WinThreeItemsAndGoHome();
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kLastPrize);
  EXPECT_TRUE(Look().HasText("Completed!"));

  // Far past the end of the road: the total may grow, but no stage is left to pay.
  Get<PlayerData>().RoadTotalData.Increment(1000);
  Press(kBanner);
  WaitForScreen("PopupRoadDetails");
  Relaunch();
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kLastPrize);
}

TEST_F(RoadJourney, APrizeIsPaidOnceBehindAPopupAndThroughAKill) {
  LaunchJoined(0);
  Press("ViewMainMenu/OnOptionsClick");
  WaitForScreen("PopupOptions");
  Get<PlayerData>().RoadTotalData.Increment(6);
  // With the options on top, the prize waits and its display does not start until home is visible
  // again.
  EXPECT_FALSE(Get<RoadSystem>().DisplayingRewardsPending);
  _game.Back();
  WaitForText("0 / 9");
  EXPECT_EQ(Coins(), kCoins + kFirstPrize);

  // Three stages at once, of which the last pays 40 coins.
  Get<PlayerData>().RoadTotalData.Increment(9 + 12 + 18 + 2);
  Wait(0.2s);
  EXPECT_EQ(Coins(), kCoins + kFirstPrize) << "The items are still in the air";
  // Killed before the display has paid, so the next launch has to make up for it, and only once.
  // The undo is part of the same three stages.
  _game.Kill();
  Launch();
  WaitForText("2 / 24");
  EXPECT_EQ(Coins(), kCoins + kFirstPrize + 40);
  EXPECT_EQ(Saved().GetInt("GAME_EFFECT_undo"), 1);
}

TEST_F(RoadJourney, TheRoadsChestBearsTheEventsNameAndPaysNothing) {
  LaunchJoined(5);
  // Shown directly, without a stage having been reached, so any coin paid here would come from the
  // popup itself.
  UIManager::ShowScreen<PopupRoadRewardOpen>(&PopupRoadRewardOpen::Setup);
  WaitForScreen("PopupRoadRewardOpen");
  EXPECT_TRUE(Look().HasText(Translate(Get<RoadSystem>().HasAvailableEvent()->Name)));
  Press("PopupRoadRewardOpen/OnClaimPress");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Coins(), kCoins);
}

TEST_F(RoadJourney, TheLeaguesIntroductionHasNoButtonWhileARoadCouldBeJoined) {
  _game.SetRemoteConfig(R"({"_road_start_level": 4, "_leagues_starting_level": 2})");
  for (const bool hasJoined : {false, true}) {
    // Either joined at 0 or refused for good, which still leaves the road open to be joined by its
    // button.
    LaunchJoined(hasJoined ? 0 : static_cast<int>(RoadStatus::SkippedFinal));
    Press("ViewMainMenu/OnLeagueClick");
    Press("ViewLeagueHome/OnInfoButtonPress");
    // Long enough for the button to have appeared, so that its absence means something.
    Wait(4s);
    EXPECT_EQ(FindButton("PopupLeagueIntro/_tapButton").has_value(), hasJoined);
    Press("PopupLeagueIntro/_closeButton");
    WaitForScreen("ViewLeagueHome");
    // The next round writes its road status into the save, with the game no longer running.
    _game.Quit();
  }
}

TEST_F(RoadJourney, GivingUpShowsTheItemsAndForfeitsThem) {
  LaunchJoined(0);
  Press("ViewMainMenu/PlayButton");
  GoOnUntil("play", StagePlayer::CanAct);
  Wait(1s);
  auto& road = Get<RoadSystem>();
  const SymbolScriptableObject other;
  // A merge of another symbol than the event's brings no items.
  EXPECT_FALSE(road.CountsMerge(&other));
  // Nine merges at three items each give the 27 shown on leaving. They are held by the level until
  // it is won, so giving up loses them.
  for (int match = 0; match < 9; ++match) EXPECT_TRUE(road.CountsMerge(road.HasActiveEvent()->TargetCube));
  Press("ViewGame/OnOptionsClick");
  Press("PopupOptions/OnHomePress");
  WaitForText("27");
  Relaunch();
  EXPECT_EQ(Total(), 0);
}

TEST_F(RoadJourney, ARoadEndsUnderThePlayersEyesAndTheNextBeginsFromNothing) {
  LaunchJoined(20);
  // Two seconds before the end, to watch the countdown run out with home open.
  SetClock(2027, 3, 11, 19h + 59min + 58s);
  WaitForText("00:01");
  Wait(2s);
  EXPECT_FALSE(Look().HasButton(kBanner));
  EXPECT_FALSE(Look().HasButton(kInvitation));
  // The end of the run by itself leaves the saved total alone, until the next run takes over.
  EXPECT_EQ(Total(), 20);

  // Items of the old run that arrive late pay its fourth stage's 40 coins, and carry nothing into the new
  // run.
  SetClock(2027, 3, 12, 9h);
  // 20 + 30 = 50 passes the old road's fourth stage, which ends at 6 + 9 + 12 + 18 = 45.
  Get<PlayerData>().RoadTotalData.Increment(30);
  Relaunch();
  WaitForScreen("PopupRoadUnlock");
  EXPECT_TRUE(Look().HasText("Tea Time"));
  // A new run starts at -3, its first offer not yet answered, with none of the 50 items.
  EXPECT_EQ(Total(), -3);
  EXPECT_EQ(Coins(), kCoins + 40);
}

TEST_F(RoadJourney, AStageReachedByALevelWonAfterTheRunEndedPaysItsPrize) {
  // Half a minute after the end, with no new run open yet, so the old id and its 233 items are
  // still in the save while the prize is paid.
  WinTheLastStageAndGoHomeAt(3, 11, 20h + 30s);
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67");
  EXPECT_EQ(Total(), kLastStageFrom + RoadSystem::kItemsPerMerge);
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kLastPrize);
  Relaunch();
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kLastPrize);
}

TEST_F(RoadJourney, ANewRunTakesNoneOfTheItemsThatTheOldOneWasOwed) {
  // The new day's gift, taken already, pays nothing in between.
  Set("DAILY_KEY", Calendar::DayOfYear(Calendar::MakeDate(2027, 4, 1)));
  WinTheLastStageAndGoHomeAt(4, 1, 10h);
  EXPECT_EQ(Coins(), kCoins + kLevelCoins + kLastPrize);
  // Day 88 is Monday, 29 March, so on 1 April another trip to the moon is open. The same event
  // with another day is another run.
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_88");
  EXPECT_LE(Total(), 0);
}

// Toys began on the 5th and chef on the 1st: neither may take the moon's run, killed or left open, at
// home or in a level. No road is open until the clock comes back.
TEST_F(RoadJourney, AClockSetBackBeforeTheJoinedRunKeepsItsItems) {
  SetClock(2027, 3, 11, 19h);
  LaunchJoined(100);
  // The 7th lies in the run before the moon's, the 4th in the one before that.
  for (const int day : {7, 4}) {
    SetClock(2027, 3, day, 19h);
    Wait(2s);
    // The clock changes both with home left open and before a launch.
    _game.Kill();
    Launch();
    SettleAtHome();
    EXPECT_FALSE(Look().HasButton(kBanner)) << day;
    EXPECT_FALSE(Look().HasButton(kInvitation)) << day;
    WinThreeItemsAndGoHome();
    EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67") << day;
    // The items of a level won outside the run count for no run, so the total stays at 100.
    EXPECT_EQ(Total(), 100) << day;
  }
  SetClock(2027, 3, 11, 19h + 30min);
  _game.Kill();
  Launch();
  SettleAtHome();
  EXPECT_TRUE(Look().HasButton(kBanner));
  EXPECT_EQ(Total(), 100);
  WinThreeItemsAndGoHome();
  // Back inside its window, the run collects again as if nothing had happened.
  EXPECT_EQ(Total(), 100 + RoadSystem::kItemsPerMerge);

  // Back seven months later, the player finds the run over, though day 67 of next year is nearer.
  SetClock(2027, 10, 4, 12h);
  _game.Kill();
  Launch();
  SettleAtHome();
  EXPECT_NE(Saved().GetString("ROAD_ID"), "moon_67");
  EXPECT_LE(Total(), 0);
}

// A level that began in the run holds the run's item and counts it for the run, though the clock has gone
// back before the run as its board was dealt.
TEST_F(RoadJourney, ALevelBegunInTheRunCountsItsItemsWhereverTheClockGoes) {
  SetClock(2027, 3, 11, 19h);
  LaunchJoined(100);
  UseSmallLevels();
  Press("ViewMainMenu/PlayButton");
  // The play button leads to this state first; only here does the level belong to the run while
  // its board is still to be dealt.
  WaitUntil("the level's start", [] {
    auto& states = Get<StateMachine>();
    return states.IsIn(states.StartingReset);
  });
  SetClock(2027, 3, 7, 19h);
  PlayLevels(_game, 1);
  SettleAtHome();
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67");
  // The three items count although the clock stands before the run when the level is won.
  EXPECT_EQ(Total(), 100 + RoadSystem::kItemsPerMerge);

  SetClock(2027, 3, 11, 19h + 30min);
  _game.Kill();
  Launch();
  SettleAtHome();
  // The return of the clock must not add the same items a second time.
  EXPECT_EQ(Total(), 100 + RoadSystem::kItemsPerMerge);
  EXPECT_TRUE(Look().HasButton(kBanner));
}

// Home left open follows the run's window as the clock leaves the run and comes back, joined or not, and the
// saved run and total stay as they were.
TEST_F(RoadJourney, HomeLeftOpenFollowsTheRunAsTheClockLeavesAndComesBack) {
  struct Case {
    int Total;
    const char* Button;
    const char* Name;
  };
  for (const auto& [total, button, name] :
       {Case{100, kBanner, "Trip to the Moon"}, Case{-1, kInvitation, "Moon"}}) {
    SetClock(2027, 3, 11, 19h);
    LaunchJoined(total);
    WaitForButton(button);
    SetClock(2027, 3, 7, 19h);
    // No launch and no press: home has to notice the change by itself.
    Wait(2s);
    EXPECT_FALSE(Look().HasButton(kBanner)) << total;
    EXPECT_FALSE(Look().HasText(name)) << total;
    SetClock(2027, 3, 11, 19h + 30min);
    WaitForText(name);
    EXPECT_TRUE(Look().HasButton(button)) << total;
    EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67") << total;
    EXPECT_EQ(Total(), total);
    // Ends this game before the next case writes another total.
    _game.Kill();
  }
}

// The widgets only read: the saved run and its total wait for the system, which invites the player to the
// new run.
TEST_F(RoadJourney, ARunThatBeginsAtHomeLeavesTheSavedOneToTheSystem) {
  LaunchJoined(20);
  SetClock(2027, 3, 12, 9h);
  // Opening and closing the options brings home back on top, and the event below asks the widgets
  // to refresh once more. Neither may touch the save.
  Press("ViewMainMenu/OnOptionsClick");
  WaitForScreen("PopupOptions");
  _game.Back();
  Get<RoadSystem>().Config().StateUpdatedEvent.Invoke();
  WaitForButton(kInvitation);
  EXPECT_FALSE(Look().HasButton(kBanner));
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67");
  EXPECT_EQ(Total(), 20);

  // This press goes through the system, which now settles the old run and writes the new id and
  // its status.
  Press(kInvitation);
  WaitForScreen("PopupRoadUnlock");
  EXPECT_TRUE(Look().HasText("Tea Time"));
  EXPECT_NE(Saved().GetString("ROAD_ID"), "moon_67");
  EXPECT_EQ(Total(), -3);
}

TEST_F(RoadJourney, AFestivalOutranksTheWeeklyRoadAndLastsOverTheNewYear) {
  SetClock(2027, 12, 31, 23h + 59min);
  // The first launch offers the festival, so its start button can be pressed without any saved
  // run.
  Launch();
  Press("PopupRoadUnlock/OnStartClick");
  Get<PlayerData>().RoadTotalData.Increment(3);
  SetClock(2028, 1, 1, 1h);
  Relaunch();
  SettleAtHome();
  // The year has changed, but the run is still the same one: 3 items stand, and no new invitation
  // interrupts the way home.
  EXPECT_TRUE(Look().HasText("3 / 6"));
  EXPECT_TRUE(Look().HasText("Happy New Year"));

  SetClock(2028, 12, 31, 12h);
  Relaunch();
  WaitForScreen("PopupRoadUnlock");
  // The id bears the date on which the festival opened, so the next year's edition is a new run
  // with a new offer.
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "new_year_2028_12_28");
}

// St Patrick's opens on Sunday 14 March 2027, while the tea's weekly run lasts to that day's end.
TEST_F(RoadJourney, AJoinedRunKeepsTheRoadToItsEndThoughAFestivalOpens) {
  SetClock(2027, 3, 13, 23h + 50min);
  Set("ROAD_ID", "tea_71");
  // The stages of 6 and 9 are behind, so 20 items stand at 5 of the next 12.
  Set("ROAD_AMOUNT", 20);
  Launch();
  SettleAtHome();
  EXPECT_TRUE(Look().HasText("5 / 12"));

  SetClock(2027, 3, 14, 10min);
  Wait(2s);
  // Has the widgets refresh while both events are open; the joined one must keep the banner.
  Get<RoadSystem>().Config().StateUpdatedEvent.Invoke();
  Wait(1s);
  EXPECT_TRUE(Look().HasButton(kBanner));
  EXPECT_FALSE(Look().HasButton(kInvitation));
  // Tried after a quit and after a kill, since both lead to a launch that chooses the event
  // afresh.
  for (const bool killed : {false, true}) {
    if (killed) {
      _game.Kill();
      Launch();
    } else {
      Relaunch();
    }
    SettleAtHome();
    EXPECT_EQ(Saved().GetString("ROAD_ID"), "tea_71") << killed;
    EXPECT_TRUE(Look().HasText("Tea Time")) << killed;
  }
  WinThreeItemsAndGoHome();
  // Items won while the festival is open still go to the joined road, from 20 to 23.
  EXPECT_EQ(Total(), 20 + RoadSystem::kItemsPerMerge);
  EXPECT_TRUE(Look().HasText("8 / 12"));

  // Once the run is over, the festival invites the player.
  SetClock(2027, 3, 15, 9h);
  Relaunch();
  WaitForScreen("PopupRoadUnlock");
  EXPECT_TRUE(Look().HasText("St Patrick’s Day"));
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "saint_patrick_2027_3_14");
}

// The moon's run ends on Thursday at 20:00, and the tea's begins on Friday.
TEST_F(RoadJourney, AnInvitationLeftOpenPastItsRunSaysThatTheEventIsOverAndJoinsNothing) {
  SetClock(2027, 3, 11, 19h + 59min);
  Launch();
  WaitForScreen("PopupRoadUnlock");
  EXPECT_TRUE(Look().HasText("Trip to the Moon"));
  for (const int day : {11, 12}) {
    // First a minute after the end, when no road is open, then on Friday morning, when the tea's
    // run is.
    SetClock(2027, 3, day, day == 11 ? 20h + 1min : 9h);
    Wait(1s);
    Press("PopupRoadUnlock/OnStartClick");
    WaitForScreen("PopupConfirmation");
    EXPECT_TRUE(Look().HasText("This event is over. A new one is on its way!")) << day;
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
    // The stale offer must not be joined: the status remains that of an unanswered invitation.
    EXPECT_EQ(Total(), -3) << day;
    Press("PopupConfirmation/TriggerHide");
    SettleAtHome();
    EXPECT_FALSE(Look().HasButton(kBanner)) << day;
    // After the message, home has an invitation on the 12th alone, since on the 11th there is
    // nothing to join.
    EXPECT_EQ(Look().HasButton(kInvitation), day == 12) << day;
    if (day == 11) {
      // Turns the clock back into the moon's run, so that the second round begins with its offer
      // open as well.
      SetClock(2027, 3, 11, 19h + 59min);
      Relaunch();
      WaitForScreen("PopupRoadUnlock");
    }
  }
  Press(kInvitation);
  WaitForScreen("PopupRoadUnlock");
  EXPECT_TRUE(Look().HasText("Tea Time"));
  Press("PopupRoadUnlock/OnStartClick");
  WaitForButton(kBanner);
  // A fresh offer joins as usual, under the id of the run that is really open.
  EXPECT_EQ(Saved().GetString("ROAD_ID"), "tea_71");
  EXPECT_EQ(Total(), 0);
}

TEST_F(RoadJourney, EveryThemeComesRoundInAYearAndNoDayIsWithoutARoad) {
  Launch();
  std::set<Theme> themes;
  std::set<const SymbolScriptableObject*> targets;
  // 2028 is a leap year, so 366 days cover it from January to December.
  for (int day = 1; day <= 366; ++day) {
    SetClock(2028, 1, day, 12h);
    // The system is asked directly and reads the clock at once, so no frames need to run between
    // the days.
    const RoadEventConfig* event = Get<RoadSystem>().HasAvailableEvent();
    ASSERT_TRUE(event) << "Day " << day;
    themes.insert(event->RoadTheme->Theme);
    targets.insert(event->TargetCube);
  }
  // Sets drop the repeats. Seventeen of both means that no two themes share a target cube.
  EXPECT_EQ(themes.size(), 17U);
  EXPECT_EQ(targets.size(), 17U);
}

using ChapterJourney = HomeFeatureJourney;

TEST_F(ChapterJourney, EachChapterPassedWithoutAVisitHomeGivesItsChestOnce) {
  // The first run ends before the home view has seen any progress.
  Set("LEVEL_INDEX", 3);
  Launch();
  // This short run leaves a save that knows of no chapter yet. The jump to index 22 then passes
  // two chapter ends, at 10 and at 20.
  _game.Quit();
  Set("LEVEL_INDEX", 22);
  Launch();
  GoOnUntil("the first chest", [] { return SettledScreen() == "PopupGenericRewards"; });
  // The progress is saved as soon as the chest is shown, before its coins are credited. A kill at
  // this point is the case to fear.
  EXPECT_EQ(Saved().GetInt(kChapterKey), 10);
  EXPECT_EQ(Coins(), kCoins);

  _game.Kill();
  Launch();
  // The chest that was open at the kill pays at the launch, without a press.
  EXPECT_EQ(Coins(), kCoins + 100);
  GoOnUntil("the second chest", [] { return SettledScreen() == "PopupGenericRewards"; });
  Press(kClaim);
  SettleAtHome();
  // Two chapters of ten lie behind, so index 22 shows 2 of the third one's 10.
  EXPECT_TRUE(Look().HasText("2/10"));
  EXPECT_EQ(Saved().GetInt(kChapterKey), 22);
  Relaunch();
  SettleAtHome();
  // Two chests at 100 coins each, and the relaunch adds none.
  EXPECT_EQ(Coins(), kCoins + 200);
}

TEST_F(ChapterJourney, PlayingOnWhileTheBarFillsKeepsTheChestForTheNextVisit) {
  Set("LEVEL_INDEX", 10);
  // A number below any level, to start the bar from a strange save; the chest still has to come
  // just once.
  Set(kChapterKey, -40);
  // Marks these cards as seen, so that they do not get in the way of the home sequence.
  for (const std::string id : {"magnet", "undo", "shuffle", "freeze"}) Set("SEEN_POWERUP_" + id, 1);
  // Boots without waiting for home to settle, because the test has to step in while the bar is
  // filling.
  _game.Boot();
  WaitUntil("the game scene", Has<ChapterRewardSystem>);
  GoOnUntil("the bar's filling", [] { return !Get<ChapterRewardSystem>().VisualUpdatesFinished; });
  // Starts the level over the head of the home sequence. The chest must neither appear during play
  // nor be paid unseen.
  Get<GameManager>().OnUserStartCurrentLevel();
  Wait(3s);
  EXPECT_FALSE(Look().HasScreen("PopupGenericRewards"));
  EXPECT_EQ(Coins(), kCoins);

  Relaunch();
  SettleAtHome();
  // The interrupted progress was not taken as shown, so the next visit fills the bar again and
  // gives the chest.
  EXPECT_EQ(Coins(), kCoins + 100);
  EXPECT_TRUE(Look().HasText("0/10"));
}

using ChapterConfigTest = GameTest;

TEST_F(ChapterConfigTest, ChaptersGoOnPastTheTableWithItsChestsInTurn) {
  // Has to come first, as the reader below is built on its configuration.
  RestartWithConfig();
  ContentReader content(ShippedAssets(), Config());
  // Builds a whole chapters file from a list of end levels, "10 25" for example, and the number of
  // levels in each chapter past the table. Doubled braces are literal ones in the format string.
  const auto read = [&](std::string_view ends, int repeat) {
    const std::string reward = R"({"item": "coins", "amount": 5})";
    std::string rows;
    for (const std::string_view end : Split(ends, ' ')) {
      // Skips empty pieces, so that an empty list gives a table without rows.
      if (end.empty()) continue;
      rows +=
          fmt::format(R"({}{{"levelNumber": {}, "rewards": [{}]}})", rows.empty() ? "" : ",", end, reward);
    }
    const std::string text = fmt::format(
        R"({{"chest": "white", "openChest": "white", "defaultBackground": "white", "chapters": [{0}],
             "laterRepeatEveryLevels": {1},
             "endOfLevel": {{"firstChapter": {2}, "everyChapter": {2}, "randomPool": [{2}]}}}})",
        rows, repeat, reward);
    return ChapterRewardConfigScriptableObject::Read(Json::Parse(text, "chapters.json"), content);
  };

  // The table ends chapters at 10 and 25. After that they end every 20 levels, at 45 and 65, and
  // take the rewards of the rows 10 and 25 in turn.
  const auto config = read("10 25", 20);
  const struct {
    int Level, Index, Before, End, RowEnd;
  } kCases[] = {{0, 0, 0, 10, 10},   {10, 0, 0, 10, 10},  {11, 1, 10, 25, 25},
                {26, 2, 25, 45, 10}, {45, 2, 25, 45, 10}, {46, 3, 45, 65, 25}};
  for (const auto& [level, index, before, end, rowEnd] : kCases) {
    const Chapter chapter = config->GetRewardForLevel(level);
    EXPECT_EQ(std::tie(chapter.Index, chapter.LevelNumberToReachBefore, chapter.LevelNumberToReach,
                       chapter.Reward->LevelNumber),
              std::tie(index, before, end, rowEnd))
        << "Level " << level;
  }
  // Refused on reading: a table without chapters, an end that does not rise above the one before,
  // and a repeat of zero, which would never get past the table.
  EXPECT_THROW(read("", 20), ContentError);
  EXPECT_THROW(read("10 10", 20), ContentError);
  EXPECT_THROW(read("10", 0), ContentError);
}

}  // namespace
}  // namespace Vaskel
