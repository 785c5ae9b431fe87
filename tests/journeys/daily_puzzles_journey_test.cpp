/*
 * Plays daily puzzles while moving the platform's clock, to check which day and month a win, a
 * chest and the play button belong to. A test sets the clock and the saved months, launches, opens
 * the calendar and wins short stages through the bot. A saved month is a text with one character
 * for each cell of the calendar page, whose weeks start on Sunday, and a 2 marks a won day.
 * Changes made to the configuration last only for the running game, so the helper that launches
 * and opens the calendar makes them each time.
 */
#include "core/time/calendar.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "playtest/bot/bot.h"
#include "support/journey_test.h"

namespace pluck {
namespace {

using testing::IsEmpty;
using Vaskel::Calendar::MakeDate;

constexpr int kLevel = 7;
const std::string kCalendar = "ScreenDailyPuzzles";

class DailyPuzzlesJourney : public JourneyTest {
 protected:
  DailyPuzzlesJourney() {
    Set("LEVEL_INDEX", kLevel - 1);
    Set("ONBOARDING_DO_DAILY_PUZZLE", 1);
  }

  void SetClock(DateTime now) { _game.Platform().Clock.Set(now); }

  // The puzzles open early, before any other feature has a popup to show, and their stages are short.
  void LaunchAndOpenCalendar() {
    Launch();
    auto& config = Vaskel::DailyPuzzlesSystem::Config();
    config.StartingLevelNumber = kLevel - 1;
    auto& pools = config.SectionsPools;
    // Leaves one stage, the first of the A pool, in all four pools. It is copied before the A pool
    // is itself replaced.
    pools.AStages = pools.BStages = pools.CStages = pools.CStagesHard = {pools.AStages.front()};
    OpenCalendar();
  }

  void OpenCalendar() {
    Press("ViewMainMenu/DailyButton");
    WaitForScreen(kCalendar);
  }

  // Only days up to today are buttons, so they count from the 1st.
  static std::string Day(int day) {
    return kCalendar + "/OnButtonClick" + (day > 1 ? "#" + std::to_string(day) : "");
  }

  // Stops with the rewards showing and their button unpressed, so that a test can quit there or go
  // on.
  void WinToEndScreen() {
    WaitForScreen("ViewGame");
    PlayLevels(_game, 1);
    WaitForButton("PopupEOLPart2Rewards/_buttonNext");
  }

  void Swipe(Vec2 from, float pixels) {
    _game.Drag(from, from + Vec2(pixels, 0), 0.1s);
    Wait(0.5s);
  }
};

TEST_F(DailyPuzzlesJourney, TheButtonIsLockedUntilItsLevel) {
  // Launches without the helper, so the shipped starting level still applies and level 7 is too
  // early.
  Launch();
  Press("ViewMainMenu/DailyButton");
  Wait(1s);
  EXPECT_FALSE(Look().HasScreen(kCalendar));
  EXPECT_TRUE(Look().HasText("Level 30"));
}

TEST_F(DailyPuzzlesJourney, APuzzleWonAndQuitOnItsEndScreenMarksItsDayAndLeavesTheClassicLevelAlone) {
  LaunchAndOpenCalendar();
  const int coins = Look().Coins;
  Press(Day(4));
  WinToEndScreen();
  EXPECT_EQ(Look().Mode, "DailyPuzzle");
  _game.Quit();

  LaunchAndOpenCalendar();
  // March 2027 begins on a Monday, which is cell 1 after Sunday's cell 0, so the 4th is the fifth
  // character.
  EXPECT_EQ(Saved().GetString("DAILY_MONTH_2027_3").substr(0, 6), "000020");
  EXPECT_EQ(Look().Level, kLevel);
  EXPECT_EQ(Look().Stage, 0);
  EXPECT_GT(Look().Coins, coins);
  EXPECT_TRUE(Look().HasText("1 / 31"));
  // A day already won is pressed again and must not start a level.
  Press(Day(4));
  Wait(1s);
  EXPECT_EQ(Look().State, "Menu");
}

TEST_F(DailyPuzzlesJourney, MidnightOpensTheNextDayAndTheNextMonthWhileTheCalendarShows) {
  SetClock(MakeDate(2027, 2, 27) + 23h + 59min);
  LaunchAndOpenCalendar();
  EXPECT_TRUE(Look().HasText("Play FEB 27"));
  EXPECT_FALSE(Look().HasButton(Day(28)));

  // Reaches midnight exactly. The calendar is left open, so it has to notice the new day by
  // itself; the 24 hours added later lead from February 28 to March 1.
  _game.Platform().Clock.Advance(1min);
  WaitForButton(Day(28));
  EXPECT_TRUE(Look().HasText("Play FEB 28"));

  _game.Platform().Clock.Advance(24h);
  Wait(0.1s);
  EXPECT_TRUE(Look().HasText("March 2027"));
  EXPECT_TRUE(Look().HasText("Play MAR 1"));
  EXPECT_FALSE(Look().HasButton(Day(2)));

  // However short, a swipe turns the page and starts no level.
  Press(kCalendar + "/OnCalendarSwipeRight");
  Wait(0.5s);
  const Sight sight = Look();
  // Starts 27 to the right of the button's centre and ends 27 to the left of it. Both ends are
  // close to the same day, so the movement could be mistaken for a press of that button.
  Swipe(std::ranges::find(sight.Buttons, Day(10), &SeenButton::Path)->Position + Vec2(27, 0), -54);
  EXPECT_TRUE(Look().HasText("March 2027"));
  EXPECT_EQ(Look().State, "Menu");

  _game.Back();
  WaitForScreen("ViewMainMenu");
}

// December 2027 begins on a Wednesday, and its 1st and 2nd are won: the 31st, won in the new year, reaches
// the month's first chest, which the arrow back from January opens.
TEST_F(DailyPuzzlesJourney, APuzzleBegunInTheOldYearCountsForItWhenWonInTheNewAndOpensItsChest) {
  SetClock(MakeDate(2027, 12, 31) + 23h + 59min);
  // The 1st falls in cell 3, so the two won days are cells 3 and 4.
  Set("DAILY_MONTH_2027_12", "00022");
  // The new year's gift is taken already.
  Set("DAILY_KEY", 1);
  LaunchAndOpenCalendar();
  EXPECT_FALSE(Look().HasButton(kCalendar + "/OnCalendarSwipeLeft"));
  Press(kCalendar + "/PlayButton");
  // The year changes after the level has begun, so the win has to be credited to the day that was
  // chosen and not to the clock's.
  _game.Platform().Clock.Advance(1min);
  WinToEndScreen();
  Press("PopupEOLPart2Rewards/_buttonNext");
  OpenCalendar();

  // The 31st is 30 cells after cell 3, which makes 33.
  EXPECT_EQ(Saved().GetString("DAILY_MONTH_2027_12").rfind('2'), 33u);
  EXPECT_FALSE(Saved().Has("DAILY_MONTH_2028_1"));
  EXPECT_EQ(Look().Level, kLevel);
  EXPECT_TRUE(Look().HasText("January 2028"));
  EXPECT_TRUE(Look().HasText("Play JAN 1"));
  // Lets the coins of the win settle before they are counted, so that only the chest's 50 are
  // measured.
  Wait(2s);
  const int coins = Look().Coins;
  Swipe({150, 600}, 200);
  EXPECT_TRUE(Look().HasText("December 2027"));
  EXPECT_TRUE(Look().HasText("3 / 31"));
  EXPECT_FALSE(Look().HasButton(kCalendar + "/OnCalendarSwipeRight")) << "November is a month too far";
  Press(kCalendar + "/OnTap");
  Press("PopupDailyPuzzlesRewardOpen/OnClaimPress");
  WaitForScreen(kCalendar);
  Wait(1s);
  EXPECT_EQ(Look().Coins, coins + 50);
  // The first of the four marks is set, for the first chest; the others are still closed.
  EXPECT_EQ(Saved().GetString("DAILY_MONTH_COLLECTED_LOG_2027_12"), "1000");

  Press(kCalendar + "/OnCalendarSwipeLeft");
  Wait(0.5s);
  EXPECT_TRUE(Look().HasText("January 2028"));
  EXPECT_TRUE(Look().HasButton(kCalendar + "/OnCalendarSwipeRight"));
}

TEST_F(DailyPuzzlesJourney, ADayWonStaysWonWhenTheClockIsPutBack) {
  const auto winDay = [this](int day) {
    Press(Day(day));
    WinToEndScreen();
    Press("PopupEOLPart2Rewards/_buttonNext");
    OpenCalendar();
  };
  SetClock(MakeDate(2027, 3, 12) + 10h);
  LaunchAndOpenCalendar();
  winDay(12);
  winDay(11);

  // March 2027 begins on a Monday, so the 10th is in cell 10.
  SetClock(MakeDate(2027, 3, 11) + 22h);
  // Leaves the calendar and opens it again, so that the page is built for the earlier date.
  _game.Back();
  WaitForScreen("ViewMainMenu");
  OpenCalendar();
  EXPECT_FALSE(Look().HasButton(Day(12)));
  winDay(10);
  // Cells 9 to 13 are the 9th to the 13th. The 12th keeps its mark although it lay in the future
  // when the 10th was won.
  EXPECT_EQ(Saved().GetString("DAILY_MONTH_2027_3").substr(9, 5), "02220");

  SetClock(MakeDate(2027, 3, 12) + 10h + 30min);
  _game.Back();
  WaitForScreen("ViewMainMenu");
  OpenCalendar();
  EXPECT_TRUE(Look().HasText("3 / 31"));
  // The 10th to the 12th are won, so the latest day still to be played is the 9th.
  EXPECT_TRUE(Look().HasText("Play MAR 9"));
}

TEST_F(DailyPuzzlesJourney, AChestOpensOnceAndForTheMonthThatShows) {
  // March is done up to today, so the play button chooses a day of February. There is no life to play it.
  SetClock(MakeDate(2027, 3, 3) + 12h);
  Set("DAILY_MONTH_2027_3", "0222");
  Set("LIVES", 0);
  LaunchAndOpenCalendar();
  EXPECT_TRUE(Look().HasText("Play FEB 28"));
  Press(kCalendar + "/PlayButton");
  Press("PopupGetMoreLives/_closeButton");

  const int coins = Look().Coins;
  // Three won days do not reach the second chest, so a tap only shows its contents for a moment.
  Press(kCalendar + "/OnTap#2");
  Wait(1s);
  EXPECT_TRUE(Look().HasText("x100"));
  Wait(1.5s);
  EXPECT_FALSE(Look().HasText("x100"));

  // The first chest can be opened. Although the play button chose a day of February, the page
  // shows March, and it is March's log that must record the chest. The second tap only shows the
  // contents, so the 50 coins are paid once.
  Press(kCalendar + "/OnTap");
  Press("PopupDailyPuzzlesRewardOpen/OnClaimPress");
  Press(kCalendar + "/OnTap");
  Wait(1s);
  EXPECT_EQ(SettledScreen(), kCalendar);
  EXPECT_TRUE(Look().HasText("x50"));
  EXPECT_EQ(Look().Coins, coins + 50);
  EXPECT_EQ(Saved().GetString("DAILY_MONTH_COLLECTED_LOG_2027_3"), "1000");
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
}

}  // namespace
}  // namespace pluck
