/*
 * Checks how lives refill with time, how long infinite lives last and how the top bar shows coins.
 * The lives tests move the clock forward or back in jumps, while RunFor lets time pass in frames,
 * and they launch again to see what was saved. A life takes 30 minutes and 5 is the most. The top
 * bar tests start from 100 coins and look at the boxes while coins fly and requests wait.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/saved/player_data.h"
#include "core/time/calendar.h"
#include "economy/counters/icon_amount_box.h"
#include "economy/lives/lives_system.h"
#include "engine/ui/label.h"
#include "support/game_test.h"
#include "ui/bars/top_bar.h"

namespace Vaskel {
namespace {

class LivesTest : public GameTest {
 protected:
  static LivesSystem& Lives() { return Get<LivesSystem>(); }
  static std::chrono::seconds NextLifeIn() { return Lives().GetNextLifeProgress().TotalSecondsLeft; }
};

TEST_F(LivesTest, TheFirstLossStartsAPeriodAndLaterOnesLeaveItRunning) {
  _ports.Settings.Set("LIVES", 5);
  Launch();
  _ports.Clock.Advance(10min);
  EXPECT_FALSE(Lives().GetNextLifeProgress().IsRefilling);
  Lives().LoseLife();
  EXPECT_EQ(NextLifeIn(), 30min);

  // With 12 of 30 minutes gone, the progress is 0.4 and 18 minutes are left. The six losses must
  // neither start the period again nor take the count below 0.
  _ports.Clock.Advance(12min);
  for (int loss = 0; loss < 6; ++loss) Lives().LoseLife();
  EXPECT_EQ(Player().LivesData.Total(), 0);
  EXPECT_FALSE(Lives().HasLives());
  EXPECT_EQ(NextLifeIn(), 18min);
  EXPECT_FLOAT_EQ(Lives().GetNextLifeProgress().Progress, 0.4f);

  _ports.Clock.Advance(18min);
  // The limit of 1.1 s, here and below, leaves room for one whole second to pass, by which the
  // life must have come.
  EXPECT_TRUE(RunUntil([] { return Lives().Lives() == 1; }, 1.1s));
  Lives().TryGainLives(9);
  EXPECT_EQ(Lives().Lives(), 5);
}

TEST_F(LivesTest, GrantsOfInfiniteLivesCountOnceEachAndSurviveAKillInTheirFrame) {
  Launch();
  EconomySourceIntDataSO& minutes = Player().InfiniteLivesData;
  // Grants are in minutes and count at once: 10 + 30 = 40. The next frames move them into the
  // running time and leave this amount at 0, so that they can't count again.
  minutes.Increment(10);
  minutes.Increment(30);
  EXPECT_EQ(Lives().InfiniteLivesSecondsLeft(), 40min);
  RunFrames(2);
  EXPECT_EQ(minutes.Total(), 0);
  Lives().LoseLife();
  // A new player has 4, and a loss costs nothing while infinite lives run.
  EXPECT_EQ(Lives().Lives(), 4);

  _ports.Clock.Advance(15min);
  // 25 minutes were left, and 10 more make 35. No frame runs before the launch, so the new game
  // has to count this grant from what was saved, and only once.
  minutes.Increment(10);
  Launch();
  EXPECT_NEAR(Seconds(Lives().InfiniteLivesSecondsLeft()).count(), 35 * 60, 2);
  _ports.Clock.Advance(35min);
  EXPECT_FALSE(Lives().HasInfiniteLives());
}

TEST_F(LivesTest, AClockSetBackGivesNothing) {
  Launch();
  _ports.Clock.Advance(-1h);
  RunFor(1.5s);
  EXPECT_EQ(Lives().Lives(), 4);
  EXPECT_FALSE(Lives().HasInfiniteLives());
}

// A new player starts one short of the most, without ever having lost a life.
TEST_F(LivesTest, TimeAwayCountsForAPlayerWhoHasNeverLostALife) {
  Launch();
  RunFor(1.5s);
  EXPECT_TRUE(_ports.Settings.Has("GAIN_LIFE_START_AT"));
  // Covers one whole period, which takes 4 lives to the full 5.
  _ports.Clock.Advance(40min);
  Relaunch();
  EXPECT_TRUE(RunUntil([] { return Lives().HasMaxLives(); }, 1.1s));
  EXPECT_FALSE(Lives().GetNextLifeProgress().IsRefilling);
}

// Its start lies ahead, as it does once the device's clock has been set back: at launch, or while the game
// runs.
TEST_F(LivesTest, APeriodThatHasNotBegunIsTakenBackToNow) {
  _ports.Settings.Set("LIVES", 3);
  // Counted from this start, the next life would be 68 days away, so the period begins again at
  // launch. The relaunch must find the corrected start and go on from it, not begin a full 30
  // minutes once more.
  _ports.Settings.Set("GAIN_LIFE_START_AT", Calendar::ToText(_ports.Clock.Now() + 68 * 24h));
  Launch();
  RunFor(10s);
  EXPECT_NEAR(static_cast<double>(NextLifeIn().count()), std::chrono::seconds(30min - 10s).count(), 1);
  EXPECT_GE(Lives().GetNextLifeProgress().Progress, 0);
  Relaunch();
  EXPECT_NEAR(static_cast<double>(NextLifeIn().count()), std::chrono::seconds(30min - 10s).count(), 1);

  _ports.Clock.Advance(NextLifeIn());
  EXPECT_TRUE(RunUntil([] { return Lives().Lives() == 4; }, 1.1s));
  _ports.Clock.Advance(-3h);
  RunFor(1.5s);
  EXPECT_EQ(Lives().Lives(), 4);
  EXPECT_LE(NextLifeIn(), 30min);
  // Three hours hold six periods, but this step only undoes the one before, so no life may come of
  // it.
  _ports.Clock.Advance(3h);
  RunFor(1.5s);
  EXPECT_EQ(Lives().Lives(), 4);
  _ports.Clock.Advance(NextLifeIn());
  EXPECT_TRUE(RunUntil([] { return Lives().Lives() == 5; }, 1.1s));
}

// The clock moves on past a period's end and back again before a whole second has passed.
TEST_F(LivesTest, ALifeThatTheClockReachedStaysWhenTheClockGoesBackAtOnce) {
  Launch();
  RunFor(1.5s);
  ASSERT_EQ(Lives().Lives(), 4);
  _ports.Clock.Advance(31min);
  // The life has to be given within these frames; one left for the next whole second would be lost
  // when the clock goes back.
  RunFrames(2);
  _ports.Clock.Advance(-3h);
  RunFor(1.5s);
  EXPECT_EQ(Lives().Lives(), 5);
}

// A grant whose start lies ahead lasts as long as it was granted, from now: at launch, or while the game
// runs.
TEST_F(LivesTest, InfiniteLivesThatHaveNotBegunLastWhatWasGranted) {
  _ports.Settings.Set("LIVES", 2);
  // This setting is in seconds, unlike the minutes of InfiniteLivesData: 3600 is one hour.
  _ports.Settings.Set("AMOUNT_START_INFINITE", 3600);
  _ports.Settings.Set("INFINITE_LIFE_START_AT", Calendar::ToText(_ports.Clock.Now() + 28 * 24h - 30min));
  Launch();
  EXPECT_EQ(Lives().InfiniteLivesSecondsLeft(), 1h);
  RunFor(10s);
  EXPECT_NEAR(static_cast<double>(Lives().InfiniteLivesSecondsLeft().count()), 3590, 1);
  Relaunch();
  EXPECT_NEAR(static_cast<double>(Lives().InfiniteLivesSecondsLeft().count()), 3590, 1);

  _ports.Clock.Advance(-3h);
  RunFor(1.5s);
  EXPECT_LE(Lives().InfiniteLivesSecondsLeft(), 1h);
  EXPECT_GT(Lives().InfiniteLivesSecondsLeft(), 59min);
  // Only undoes the step back. Taken as time that passed, three hours would have used up the whole
  // hour.
  _ports.Clock.Advance(3h);
  RunFor(1.5s);
  EXPECT_GT(Lives().InfiniteLivesSecondsLeft(), 59min);
  _ports.Clock.Advance(1h);
  RunFor(1.5s);
  EXPECT_FALSE(Lives().HasInfiniteLives());
  const int lives = Lives().Lives();
  // With infinite lives over, a loss costs a life again.
  Lives().LoseLife();
  EXPECT_EQ(Lives().Lives(), lives - 1);
}

// Infinite lives keep what was left of them while the clock is behind, and after it comes right, with the
// game left open or killed in between; those that ran out stay out.
TEST_F(LivesTest, AClockThatGoesBackAndComesRightLeavesInfiniteLivesAsTheyWere) {
  const auto left = [] { return Seconds(Lives().InfiniteLivesSecondsLeft()).count(); };
  Launch();
  Player().InfiniteLivesData.Increment(30);
  RunFrames(2);
  _ports.Clock.Advance(10min);
  RunFrames(2);
  EXPECT_NEAR(left(), 20 * 60, 1);

  // Puts the clock an hour before the grant, yet the 20 minutes stay: 30 granted less the 10 used.
  _ports.Clock.Advance(-70min);
  RunFrames(2);
  EXPECT_NEAR(left(), 20 * 60, 1) << "Behind";
  RunFor(3s);
  EXPECT_NEAR(left(), 20 * 60 - 3, 1) << "Time passes while it is behind";
  _ports.Clock.Advance(70min);
  RunFrames(2);
  EXPECT_NEAR(left(), 20 * 60 - 3, 1) << "Right again";

  _ports.Clock.Advance(-1h);
  RunFrames(2);
  // Launching takes a little time too, so the expected rest shrinks by about a second with each
  // launch, and the tolerance grows.
  Launch();
  EXPECT_NEAR(left(), 20 * 60 - 4, 2) << "Killed while behind, as far as the launch runs";
  _ports.Clock.Advance(1h);
  Launch();
  EXPECT_NEAR(left(), 20 * 60 - 5, 3) << "Launched once it is right";

  _ports.Clock.Advance(21min);
  RunFrames(2);
  EXPECT_FALSE(Lives().HasInfiniteLives());
  // By the clock alone the end would lie ahead again, about 59 minutes off, so it has to be
  // remembered that they ran out.
  _ports.Clock.Advance(-1h);
  RunFrames(2);
  EXPECT_FALSE(Lives().HasInfiniteLives()) << "Ran out";
}

TEST_F(LivesTest, AClockThatGoesBackAndComesRightBringsNoLifeEarly) {
  _ports.Settings.Set("LIVES", 3);
  Launch();
  Lives().LoseLife();
  _ports.Clock.Advance(10min);
  RunFrames(2);
  ASSERT_EQ(NextLifeIn(), 20min);

  _ports.Clock.Advance(-1h);
  RunFrames(2);
  EXPECT_EQ(NextLifeIn(), 20min);
  // An hour is two periods, but coming back to the right time earns neither: the 20 minutes are
  // still to be waited for.
  _ports.Clock.Advance(1h);
  RunFor(1.5s);
  EXPECT_EQ(Lives().Lives(), 2);
  EXPECT_NEAR(static_cast<double>(NextLifeIn().count()), std::chrono::seconds(20min).count(), 2);
  _ports.Clock.Advance(NextLifeIn());
  EXPECT_TRUE(RunUntil([] { return Lives().Lives() == 3; }, 1.1s));
}

// Its start is saved at the last second that the saved text can spell, and it lasts as long as it was
// granted.
TEST_F(LivesTest, InfiniteLivesGrantedPastTheLastTimeThatCanBeSavedLastInFull) {
  // The saved start falls about an hour before the true one. Taken literally, the 30 minutes would
  // be over as soon as they were granted.
  _ports.Clock.Set(Calendar::kMaxDateTime + 1h);
  Launch();
  Player().InfiniteLivesData.Increment(30);
  RunFrames(2);
  EXPECT_EQ(_ports.Settings.GetString("INFINITE_LIFE_START_AT"), "9999-12-31T23:59:59.000");
  EXPECT_NEAR(Seconds(Lives().InfiniteLivesSecondsLeft()).count(), 30 * 60, 1);
  _ports.Clock.Advance(10min);
  Relaunch();
  EXPECT_NEAR(Seconds(Lives().InfiniteLivesSecondsLeft()).count(), 20 * 60, 2);
  _ports.Clock.Advance(21min);
  EXPECT_FALSE(Lives().HasInfiniteLives());
}

TEST_F(LivesTest, ExtremeSavedValuesDoNotOverflow) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  _ports.Settings.Set("LIVES", kLargest);
  _ports.Settings.Set("GAIN_LIFE_START_AT", Calendar::ToText(Calendar::kMinDateTime));
  _ports.Settings.Set("AMOUNT_START_INFINITE", kLargest);
  Launch();
  RunFor(1.5s);
  EXPECT_EQ(Lives().Lives(), 5);
  // As seconds, this many minutes would pass the range of int, so the time left stops at the
  // largest int.
  Player().InfiniteLivesData.Increment(kLargest);
  EXPECT_EQ(Lives().InfiniteLivesSecondsLeft().count(), kLargest);
}

class TopBarTest : public GameTest {
 protected:
  TopBarTest() {
    Launch();
    RunFor(1s);
  }

  static Node& Coins() { return Get<TopBar>().CoinsBox().GetNode(); }
  static Node& Lives() { return Get<TopBar>().LivesBox().GetNode(); }
  static const std::string& ShownCoins() { return Coins().GetComponentInChildren<Label>()->Text(); }
};

TEST_F(TopBarTest, OnlyTheLastOfSeveralQuickRequestsIsApplied) {
  Get<TopBar>().ScheduleHide();
  RunFor(0.2s);
  Get<TopBar>().ScheduleShow(false, true, true, true);
  RunFor(0.25s);
  // 0.45 s after the hide was asked for, the box is still at full size: the newer request has
  // taken its place and is itself still waiting.
  EXPECT_EQ(Coins().LocalScale(), Vec3(1));
  RunFor(0.3s);
  // The first flag is for the coins box: false takes it away, while the lives box stays.
  EXPECT_FALSE(Coins().IsActiveSelf());
  EXPECT_EQ(Lives().LocalScale(), Vec3(1));
}

TEST_F(TopBarTest, CoinsCountAsTheyLandAndEndOnTheTotal) {
  Player().CoinsData.Increment(50, &Get<TopBar>().GetNode());
  RunFrames(2);
  // The total is already 150, but no coin has landed yet, so the label still reads 100.
  EXPECT_EQ(ShownCoins(), "100");
  Player().CoinsData.Increment(7, &Get<TopBar>().GetNode());
  RunFor(3s);
  EXPECT_EQ(ShownCoins(), "157");

  // Spent while some are still flying in.
  Player().CoinsData.Increment(43, &Get<TopBar>().GetNode());
  // 157 + 43 - 120 = 80. Coins that land after the spending must not bring back a total from
  // before it.
  Player().CoinsData.Increment(-120);
  RunFor(3s);
  EXPECT_EQ(ShownCoins(), "80");
}

TEST_F(TopBarTest, ABoxThatIsCountingGoesOnlyOnceItsCoinsHaveLanded) {
  Player().CoinsData.Increment(50, &Get<TopBar>().GetNode());
  Get<TopBar>().ScheduleShow(false, true, true, true);
  // Longer than the 0.55 s after which an idle box was gone in the test of quick requests; this
  // one stays for its 50 coins.
  RunFor(0.6s);
  EXPECT_TRUE(Coins().IsActiveSelf());
  RunFor(3s);
  EXPECT_EQ(ShownCoins(), "150");
  EXPECT_FALSE(Coins().IsActiveSelf());
}

TEST_F(TopBarTest, AHiddenBoxComesBackWithTheTotal) {
  Get<TopBar>().ScheduleHide();
  RunFor(1s);
  // Granted while the box is hidden, so the label has to catch up with the total by the time it
  // returns.
  Player().CoinsData.Increment(50, &Get<TopBar>().GetNode());
  RunFor(3s);
  Get<TopBar>().ScheduleShow(true, true, true, true);
  RunFor(1s);
  EXPECT_EQ(ShownCoins(), "150");
}

}  // namespace
}  // namespace Vaskel
