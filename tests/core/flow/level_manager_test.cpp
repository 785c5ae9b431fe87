/*
 * Plays whole levels on a fake engine to check what LevelManager does around them: stages, wins,
 * losses, restarts, continues, rewards and the way home. The outcome is read from player data,
 * saved settings, analytics and plugin calls. A win is booked when the last match is made, well
 * before the level is closed and its rewards are paid, and many tests act in that gap. Rewards go
 * from promised to earned to paid, and a kill, a quit or a new level in between must neither lose
 * nor double them.
 */
#include <gmock/gmock.h>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/tray/tray.h"
#include "core/config/levels_db.h"
#include "core/flow/game_manager.h"
#include "core/services/game_actions_flags.h"
#include "economy/rewards/pending_level_rewards.h"
#include "engine/tween/tweens.h"
#include "support/level_test.h"
#include "ui/options/popup_rate_app.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the player starts with and what a won level pays, as the services under test give them. The
// coin and life checks below are sums of these.
constexpr int kStartCoins = 100, kLevelCoins = 20, kStartLives = 4;

class LevelFlow : public LevelTest {
 protected:
  LevelFlow() { UseSmallLevels(1); }

  static int Coins() { return Player().CoinsData.Total(); }
  static int Lives() { return Player().LivesData.Total(); }
  static int CubesLeft() { return Get<ShapeDisplayer>().CubesLeft(); }
  // Waits until the state is one the game stays in and not one it just passes through. It gives up
  // and returns false after 5 seconds.
  bool Reaches(GameStateEventSO& state) {
    return RunUntil([&] { return States().IsStayingIn(state); }, 5s);
  }
};

TEST_F(LevelFlow, StagesShareTheTimerAndTheLastOneWins) {
  UseSmallLevels(3);
  StartLevel(2);
  ClearStage();
  // Twelve cubes again means that the second stage has been laid out.
  ASSERT_TRUE(RunUntil([] { return CubesLeft() == 12; }));
  EXPECT_EQ(_ports.Settings.GetInt("LEVEL_STAGE_INDEX"), 1);
  // The clock runs on from the first stage instead of starting afresh.
  EXPECT_LT(Timer().RemainingTime(), 118s);
  // The saved time is an integer and may lag behind the running clock, hence the tolerance of just
  // over a second.
  EXPECT_NEAR(_ports.Settings.GetInt("REMAINING_TIME"), Timer().RemainingTime().count(), 1.1);
  // No ad may come between two stages of a level.
  EXPECT_EQ(PluginCalls("ShowInterstitial"), 0);

  WinLevel();
  RunUntilPlaying();
  EXPECT_EQ(Player().GetLevelNumber(), 3);
  EXPECT_EQ(Player().LevelStageData.Value(), 0);
  EXPECT_EQ(Coins(), kStartCoins + kLevelCoins);
  EXPECT_EQ(Player().StarsData.Total(), 3);
  // The level was closed before these were sent.
  EXPECT_THAT(Sent("level_complete:0:2"), ElementsAre(1));
  EXPECT_THAT(Sent("level_complete_unique:0:2"), ElementsAre(1));
  EXPECT_THAT(Sent("level_start:0:3"), ElementsAre(1));
}

TEST_F(LevelFlow, AnEmptyTrayReportedTwiceSkipsNoStage) {
  UseSmallLevels(3);
  StartLevel(2);
  ClearStage();
  // The next stage may begin as soon as a second after the last match.
  RunFor(0.8s);
  // The change of stage is already under way. If these reports counted as well, the index would
  // end beyond 1.
  States().OnTrayEmpty.Invoke(0);
  States().OnTrayEmpty.Invoke(0);
  RunFor(3s);
  EXPECT_EQ(Player().LevelStageData.Value(), 1);
}

TEST_F(LevelFlow, NothingOfARestartedAttemptReachesTheNext) {
  // With one stage the restart cuts into a win, with two into the change to the next stage.
  for (const int stages : {1, 2}) {
    SCOPED_TRACE(stages);
    UseSmallLevels(stages);
    StartLevel(2);
    bool effectRan = false;
    // Tied to the attempt, so it must go when the attempt does. The 0.9 s and 5 s run below are
    // more than its delay, so it would have fired by then.
    DelayedCall(Levels().Attempt(), 5s, [&] { effectRan = true; });
    Levels().PendingPromisedLevelRewards().Add(Player().CoinsData, 500);
    ClearStage();
    RunFor(0.9s);
    ASSERT_EQ(CubesLeft(), 0);
    Levels().DropGameTryReset();
    RunFor(5s);

    EXPECT_TRUE(States().IsIn(States().ActivePlay));
    EXPECT_EQ(Player().GetLevelNumber(), 2);
    EXPECT_EQ(Player().LevelStageData.Value(), 0);
    EXPECT_FALSE(effectRan);
    // The new attempt's timer is running and has lost some of the 5 seconds.
    EXPECT_LT(Timer().RemainingTime(), 118s);
    // The new attempt promises its own 20 coins. The 500 went with the old one.
    EXPECT_EQ(Levels().PendingPromisedLevelRewards().HasCoins()->Value, kLevelCoins);
    // A launch pays out what is still owed, so it would bring to light any reward left over from
    // the dropped win.
    Launch();
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(Player().GetLevelNumber(), 2);
  }
}

TEST_F(LevelFlow, TheLevelInPlayIsTheManagersAttemptAndGoesWithIt) {
  StartLevel(2);
  const auto found = [] { return &Get<LevelInPlay>(); };
  // The registry hands out the manager through its LevelInPlay base, so the addresses are compared
  // as that type.
  EXPECT_EQ(found(), static_cast<LevelInPlay*>(&Levels()));
  ASSERT_TRUE(found()->HasAttempt());
  EXPECT_EQ(&found()->Attempt(), &Levels().Attempt());
  // Tells whether the attempt still exists without holding on to it, so it can be asked after the
  // attempt is gone.
  const Lifeline attempt = found()->Attempt().Life();

  ClearStage();
  // Booked at once, while the attempt is still alive. The booking is gone when the next level is
  // in play.
  EXPECT_TRUE(found()->IsWinBooked());
  RunUntilPlaying();
  EXPECT_FALSE(attempt.IsAlive());
  EXPECT_FALSE(found()->IsWinBooked());
  EXPECT_TRUE(found()->Attempt().Life().IsAlive());

  // A game launched again finds its own manager.
  Launch();
  EXPECT_EQ(found(), static_cast<LevelInPlay*>(&Levels()));
}

TEST_F(LevelFlow, RewardsOfTheFirstMomentsAndOfTheLastMergeAreKept) {
  StartLevel(2);
  Levels().DropGameTryReset();
  ASSERT_TRUE(Reaches(States().ActivePlay));
  // Promised as soon as play begins after a restart. Resetting the rewards any later than that
  // would lose these coins.
  Levels().PendingPromisedLevelRewards().Add(Player().CoinsData, 5);
  RunFor(1s);
  ClearStage();
  // Falls between the last match and the end of the level, when the win is booked but not yet
  // paid.
  RunFor(0.5s);
  // As the merge's features promise theirs, through the registry.
  Get<PendingLevelRewards>().Promised().Add(Player().CoinsData, 7);
  RunFor(3s);
  // 100 + 20 for the level + 5 + 7 = 132.
  EXPECT_EQ(Coins(), kStartCoins + kLevelCoins + 12);
}

// Of the twelve cubes of a stage, one is less than a tenth and two are not.
TEST_F(LevelFlow, ALossWithUnderATenthOfTheCubesLeftWasAlmostAWin) {
  StartLevel(2);
  for (const int cubesLeft : {2, 1}) {
    SCOPED_TRACE(cubesLeft);
    // Trios are matched down to the last three cubes, which are then taken one by one. At least
    // one stays on the board, so the level is not won.
    while (CubesLeft() > 3) {
      MatchTrio();
      RunFor(0.3s);
    }
    while (CubesLeft() > cubesLeft) {
      Get<ShapeDisplayer>().TryCollectCube(Get<ShapeDisplayer>().GetCubesList().front(),
                                           TrayCollectBehaviour::Default);
      RunFrames(1);
    }
    Levels().DropGameTryReset();
    RunUntilPlaying();
  }
  // Both attempts count as lost, but just the one with 1 of 12 cubes left, about 8%, is also an
  // almost. 2 of 12 is about 17%.
  EXPECT_THAT(Sent("level_lost:0:2:1"), ElementsAre(1, 1));
  EXPECT_THAT(Sent("level_almost:0:2"), ElementsAre(1));
}

TEST_F(LevelFlow, GivingUpCostsOneLifeEitherWay) {
  UseSmallLevels(2);
  _ports.Settings.Set("LIVES", 3);
  StartLevel(2);
  ClearStage();
  RunFor(3s);
  Levels().DropGameTryReset();
  // The second call comes while the first is still being carried out and must not take another
  // life: 3 becomes 2, not 1.
  Levels().DropGameTryReset();
  RunUntilPlaying();
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(Player().LevelStageData.Value(), 0);
  // The last number is the stage reached, counting from 1, so it is 2 here.
  EXPECT_THAT(Sent("level_lost:0:2:2"), ElementsAre(1));

  Levels().DropGameGoHome();
  ASSERT_TRUE(Reaches(States().Menu));
  EXPECT_EQ(Lives(), 1);
  EXPECT_FALSE(States().GameEnded.Flag());
  // Going home from the first stage costs a life but is not reported as a lost level.
  EXPECT_THAT(Sent("level_lost:0:2:1"), IsEmpty());
  EXPECT_EQ(Player().GetLevelNumber(), 2);

  RunFor(1s);
  Get<GameManager>().OnUserStartCurrentLevel();
  RunUntilPlaying();
  // Takes the last life, so home follows where another attempt would otherwise begin.
  Levels().DropGameTryReset();
  EXPECT_TRUE(Reaches(States().Menu)) << "The last life is gone";
}

TEST_F(LevelFlow, QuittingDuringOrAfterALossCostsOneLifeAndWinsNothing) {
  // -1 quits without giving up first.
  for (int frames = -1; frames < 6; ++frames) {
    SCOPED_TRACE(frames);
    _ports.Settings.Set("LIVES", kStartLives);
    StartLevel(2);
    // Giving up takes the life at some point in the frames that follow. Wherever the quit falls,
    // exactly one is gone after the relaunch. For -1 the quit itself costs it.
    if (frames >= 0) Levels().DropGameGoHome();
    RunFrames(frames);
    Relaunch();
    EXPECT_EQ(Lives(), kStartLives - 1);
    EXPECT_EQ(Player().GetLevelNumber(), 2);
    EXPECT_EQ(Coins(), kStartCoins);
  }
}

TEST_F(LevelFlow, ContinuesResumePlayAndAreReportedWithTheCoinsSpent) {
  _ports.Settings.Set("admin_dev", 1);
  _remoteConfig = R"({"_L_2": "7_3_0_00:02:00.000_0_0_0_0_0_0_0_0_0_0_0_0"})";
  StartLevel(2);
  auto& board = Get<ShapeDisplayer>();
  board.TryCollectCube(board.GetCubesList().front(), TrayCollectBehaviour::Default);
  RunFor(1s);
  Enter(States().Pause);
  // One coin more than the player has: it returns false and the action must not run.
  EXPECT_FALSE(Levels().DoAfterSpend(kStartCoins + 1, [] { FAIL(); }, false));
  EXPECT_TRUE(Levels().DoAfterSpend(kStartCoins, [] { Levels().OnLosingOutOfSpaceContinuePress(); }, false));
  RunUntilPlaying();
  // The continue puts the cube taken from the board back, so all twelve are there again.
  EXPECT_EQ(CubesLeft(), 12);

  Enter(States().Pause);
  const Seconds left = Timer().RemainingTime();
  Levels().OnLosingOutOfTimeExtendPress(30s);
  // Can be compared exactly because the timer stands still during the pause.
  EXPECT_EQ(Timer().RemainingTime(), left + 30s);
  RunUntilPlaying();
  GameActionsFlags::PowerUpUsed().Invoke(4);
  WinLevel();
  EXPECT_TRUE(Logged("GA Debug AB Start: 2 7 3"));
  // Level 2 was won with two continues, the 4 passed to PowerUpUsed and 100 coins spent.
  EXPECT_TRUE(Logged("GA Debug AB: 2 true 2 4 100 "));
}

TEST_F(LevelFlow, ALevelThatIsClearedDoesNotRunOutOfTime) {
  StartLevel(2);
  ClearStage();
  // Leaves a tenth of a second although the win is already booked. The closing sequence takes
  // longer than that, so a running timer would end in the middle of it.
  Timer().SetupForLevelStarting(0.1s);
  bool ranOut = false;
  States().OnTimeFinished.Subscribe(&Root(), [&] { ranOut = true; });
  RunFor(3s);
  EXPECT_FALSE(ranOut);
  EXPECT_EQ(Player().GetLevelNumber(), 3);
}

TEST_F(LevelFlow, TheFramesBeforeTheWinWriteOnlyWhatTheMergeChanges) {
  StartLevel(7);
  ClearStage();
  const RewardsCollection::Entry stars = Levels().PendingEarnedLevelRewards().HasStars();
  ASSERT_TRUE(stars);
  // Counting starts after the win has been booked, so just the writes of the frames that follow
  // are seen.
  _ports.Settings.Writes.clear();
  RunFor(0.5s);
  Levels().PendingPromisedLevelRewards().Add(Player().CoinsData, 7);
  ASSERT_TRUE(Reaches(States().GameEnded));

  // Booked with the last match and not written again. The one write of the owed rewards comes from
  // the 7 coins added late.
  EXPECT_EQ(_ports.Settings.Writes["WON_LEVEL"], 0);
  EXPECT_EQ(_ports.Settings.Writes["OWED_REWARDS"], 1);
  EXPECT_EQ(Levels().PendingEarnedLevelRewards().HasCoins()->Value, kLevelCoins + 7);
  // The stars were settled at the last match; the time that passes afterwards must not lower them.
  EXPECT_EQ(Levels().PendingEarnedLevelRewards().HasStars()->Value, stars->Value);
}

// Level 7 is the first that leads home, where its rewards fly in.
class LevelEndingSlow : public LevelFlow {
 protected:
  static constexpr int kFramesToHome = 240;

  // Goes frame by frame and presses on for home from the 21st frame spent in GameEnded. The count
  // is a member, so calling this 240 times with 1 does the same as calling it once with 240.
  void RunTowardsHome(int frames) {
    for (; frames > 0; --frames) {
      RunFrames(1);
      if (States().IsIn(States().GameEnded) && ++_framesEnded > 20)
        Levels().LeaveWonLevel(LevelManager::AfterWin::Home);
    }
  }
  void ExpectWonOnce() {
    // Index 7 is level 8, the one after the level won. Lives are read with a default because the
    // key may not have been saved.
    EXPECT_EQ(_ports.Settings.GetInt("LEVEL_INDEX"), 7);
    EXPECT_EQ(_ports.Settings.GetInt("COINS"), kStartCoins + kLevelCoins);
    EXPECT_EQ(_ports.Settings.GetInt("LIVES", kStartLives), kStartLives);
  }

  int _framesEnded = 0;
};

TEST_F(LevelEndingSlow, AKillOnAnyFrameAfterTheLastMatchKeepsTheWinAndPaysOnce) {
  StartLevel(7);
  ClearStage();
  std::vector<SettingsStore::Values> saves;
  for (int frame = 0; frame < kFramesToHome; ++frame) {
    // Keeps a copy of the settings whenever they differ from the last one, so each distinct state
    // a kill could leave behind is tried once.
    if (saves.empty() || saves.back() != _ports.Settings.All()) saves.push_back(_ports.Settings.All());
    RunTowardsHome(1);
  }
  ExpectWonOnce();
  // With fewer states than this the loop below would hardly test the steps between the last match
  // and home.
  EXPECT_GE(saves.size(), 3U);

  for (const SettingsStore::Values& save : saves) {
    // The engine goes before the settings are replaced, so that nothing it still writes can end up
    // in the restored save.
    _engine.reset();
    _ports.Settings.DeleteAll();
    for (const auto& [key, value] : save) _ports.Settings.Set(key, value);
    Launch();
    ExpectWonOnce();
    // The first launch pays what was owed. The second shows that it was also struck off, or the
    // coins would rise to 140.
    Launch();
    ExpectWonOnce();
  }
}

TEST_F(LevelEndingSlow, AQuitOnAnyFrameAfterTheLastMatchKeepsTheWinAndPaysOnce) {
  for (int frames = 0; frames < kFramesToHome && !HasFailure(); ++frames) {
    // The level is played anew for each number of frames, so the engine, the settings and the
    // frame count all start over.
    SCOPED_TRACE(frames);
    _engine.reset();
    _ports.Settings.DeleteAll();
    _framesEnded = 0;
    StartLevel(7);
    ClearStage();
    RunTowardsHome(frames);
    _engine->Quit();
    ExpectWonOnce();
    // A proper quit settles everything itself. Unlike after a kill, nothing is left for the next
    // launch to pay.
    EXPECT_FALSE(_ports.Settings.Has("OWED_REWARDS"));
    EXPECT_EQ(_ports.Settings.GetInt("WON_LEVEL"), 0);
  }
}

TEST_F(LevelFlow, TheHomeSequencePaysTheWinAndEndsWhenALevelStarts) {
  // Its card would wait at home before level 8.
  _ports.Settings.Set("SEEN_POWERUP_undo", 1);
  StartLevel(7);
  std::vector<bool> readies;
  GameActionsFlags::OnHomePageReady().Subscribe(&Root(),
                                                [&](bool afterRewards) { readies.push_back(afterRewards); });
  WinLevel();
  Levels().LeaveWonLevel(LevelManager::AfterWin::Home);
  ASSERT_TRUE(Reaches(States().Menu));
  EXPECT_TRUE(Levels().DisplayingPopupsInMenuInProgress);
  // The coins are not there yet on arrival; the sequence at home pays them.
  EXPECT_EQ(Coins(), kStartCoins);
  RunFor(3s);
  // True tells listeners that rewards were paid on the way. The visit below has none and reports
  // false.
  EXPECT_THAT(readies, ElementsAre(true));
  EXPECT_EQ(Coins(), kStartCoins + kLevelCoins);

  // Entering it again makes one sequence, not two.
  Enter(States().Menu);
  Enter(States().Menu);
  RunFor(3s);
  EXPECT_THAT(readies, ElementsAre(true, false));

  Get<GameManager>().OnUserStartCurrentLevel();
  RunUntilPlaying();
  WinLevel();
  Levels().LeaveWonLevel(LevelManager::AfterWin::Home);
  // Stops in the middle of the sequence: the coins of the second win are in, its stars are not.
  ASSERT_TRUE(RunUntil([] { return Coins() == kStartCoins + 2 * kLevelCoins; }));
  ASSERT_TRUE(Levels().PendingEarnedLevelRewards().HasStars());
  Get<GameManager>().OnUserStartCurrentLevel();
  RunUntilPlaying();
  RunFor(2s);
  EXPECT_FALSE(Levels().DisplayingPopupsInMenuInProgress);
  EXPECT_EQ(readies.size(), 2U);
  EXPECT_EQ(Coins(), kStartCoins + 2 * kLevelCoins);
  // The stars still pending when the level began were paid after all, 3 for each of the two wins,
  // without the sequence announcing the home page a third time.
  EXPECT_EQ(Player().StarsData.Total(), 6);
}

TEST_F(LevelFlow, TheRatePromptComesOnceADayUntilItGetsAGoodAnswer) {
  // Wins the level after that index and leaves it home. Returns whether it asked on the way; the level is
  // closed at once when it doesn't, and once it is answered when it does.
  const auto answer = [this](int levelIndex, int stars) {
    StartLevel(levelIndex + 1);
    WinLevel();
    Levels().LeaveWonLevel(LevelManager::AfterWin::Home);
    // While the prompt waits for its answer the win stays booked and the level open.
    const bool asked = Levels().IsWinBooked();
    RunFor(1s);
    auto& prompt = UIManager::GetScreen<PopupRateApp>();
    EXPECT_EQ(prompt.IsOpen(), asked);
    if (asked) {
      prompt.OnRatingSubmitted(stars);
      RunFor(2s);
      // A confirmation follows the rating and has to be dismissed before the level counts as
      // closed.
      UIManager::GetScreen<PopupConfirmation>().TriggerHide();
      RunFor(1s);
    }
    EXPECT_FALSE(Levels().IsWinBooked());
    EXPECT_EQ(Player().LevelIndexData.Value(), levelIndex + 1);
    return asked;
  };
  EXPECT_FALSE(answer(10, 3)) << "The first day";
  _ports.Clock.Advance(24h);
  EXPECT_FALSE(answer(9, 3)) << "Too early a level";
  EXPECT_TRUE(answer(10, 3));
  EXPECT_FALSE(answer(10, 3)) << "The same day";
  _ports.Clock.Advance(24h);
  EXPECT_TRUE(answer(10, 4));
  // Two prompts have been shown, so this is not a plain count of them. After the good answer no
  // further day brings another.
  EXPECT_EQ(_ports.Settings.GetInt("RATE_COUNT_DISPLAYS"), 4);
  _ports.Clock.Advance(24h);
  EXPECT_FALSE(answer(10, 4));
}

// Only the first level, under its lessons, opens at the stage at which it was left.
class LevelFlowOfANewPlayer : public LevelTest {
 protected:
  LevelFlowOfANewPlayer() : LevelTest(Lessons::Due) {}
};

TEST_F(LevelFlowOfANewPlayer, ALevelResumedWithItsTimeLeftKeepsItsDurationForTheBarAndTheStars) {
  // Index 2 is the last stage of the first level, so clearing it once is enough to win.
  _ports.Settings.Set("LEVEL_STAGE_INDEX", 2);
  _ports.Settings.Set("REMAINING_TIME", 38);
  Launch();
  RunUntilPlaying();
  const Seconds duration = Config().LevelsDB->Levels.front().Duration;
  // The timer resumes at 38 seconds but still measures against the full duration. Measured against
  // 38, the bar would start full and the stars would be reckoned as for a quick win.
  EXPECT_EQ(Timer().CurrentLevelDuration, duration);
  EXPECT_NEAR(Timer().GetLeftProgressPercent(), 38s / duration, 0.01);

  ClearStage();
  EXPECT_EQ(Levels().PendingEarnedLevelRewards().HasStars()->Value, 1);
}

}  // namespace
}  // namespace Vaskel
