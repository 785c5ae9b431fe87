/*
 * Checks the combo meter, which counts matches into tiers, loses them again as time passes and
 * gives a reward for a full tier. Many tests raise the match event without touching the board, so
 * that the meter moves while the cubes stay; others match real trios, where the end of a stage or
 * level matters. The waits are tuned to the remote values set in the constructors and must change
 * with them.
 */
#include <gmock/gmock.h>

#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/services/game_actions_flags.h"
#include "economy/combo/combo_box_handler.h"
#include "economy/effects/game_effects_db.h"
#include "support/level_test.h"
#include "ui/options/popup_options.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::Pair;

class ComboTest : public LevelTest {
 protected:
  ComboTest() {
    UseSmallLevels(2);
    // A value such as "5_3" means 5 s for each match and 3 matches to fill the tier. The number in
    // the key is the tier's index plus one.
    _remoteConfig = R"({"_CB_1": "5_3", "_CB_2": "5_3"})";
  }

  // The tier, and the matches counted in it.
  static std::pair<int, int> Meter() {
    const auto& meter = Get<ComboBoxHandler>();
    return {meter.CurrentLevelIndex(), meter.CurrentLevelStageIndex()};
  }

  // Leaves the board as it is. The last has just been counted when this returns.
  void ShowMatches(int matches) {
    // The quarter of a second after each match counts toward its draining: a further wait of 4.7 s
    // makes 4.95 s since the last match, just short of 5.
    for (; matches > 0; --matches) {
      GameActionsFlags::VisualMatchCollected().Invoke();
      RunFor(0.25s);
    }
  }

  // Fits only tiers that take 3 matches. The extra 0.6 s lets the reward arrive.
  void CompleteTier() {
    ShowMatches(3);
    RunFor(0.6s);
  }

  static int PromisedCoins() {
    const auto coins = Levels().PendingPromisedLevelRewards().HasCoins();
    return coins ? coins->Value : 0;
  }
  static int CubesLeft() { return Get<ShapeDisplayer>().CubesLeft(); }
};

TEST_F(ComboTest, CountsNothingBeforeItsLevel) {
  StartLevel(9);
  ShowMatches(2);
  EXPECT_THAT(Meter(), Pair(0, 0));
  EXPECT_FALSE(Get<ComboBoxHandler>().IsActiveAndEnabled());
}

// A match goes after 5 s, but in the first tier the last one stays. In the second tier even that
// goes, yet the tier is kept: (1, 1) becomes (1, 0). Extending the time after a loss then puts the
// meter back to (0, 0).
TEST_F(ComboTest, DrainsAMatchAtATimeButKeepsItsTierAndTheFirstMatchOfALevel) {
  StartLevel(11);
  ShowMatches(2);
  RunFor(4.7s);
  EXPECT_THAT(Meter(), Pair(0, 2));
  RunFor(0.4s);
  EXPECT_THAT(Meter(), Pair(0, 1));
  RunFor(6s);
  EXPECT_THAT(Meter(), Pair(0, 1));

  const int coins = PromisedCoins();
  ShowMatches(2);
  RunFor(0.6s);
  EXPECT_EQ(PromisedCoins(), coins + Config().ComboBarConfig->GetLevelInfo(0).Reward.Value);
  ShowMatches(1);
  EXPECT_THAT(Meter(), Pair(1, 1));
  RunFor(5.1s);
  EXPECT_THAT(Meter(), Pair(1, 0));

  Levels().OnLosingOutOfTimeExtendPress(10s);
  EXPECT_THAT(Meter(), Pair(0, 0));
}

TEST_F(ComboTest, RestsAtANewStageAndUnderAPopup) {
  StartLevel(11);
  ShowMatches(2);
  GameActionsFlags::NewStageStarted().Invoke();
  RunFor(6s);
  EXPECT_THAT(Meter(), Pair(0, 2));

  // This rest ends under the popup.
  GameActionsFlags::NewStageStarted().Invoke();
  UIManager::ShowScreen<PopupOptions>();
  RunFor(5s);
  EXPECT_THAT(Meter(), Pair(0, 2));
  UIManager::GetScreen<PopupOptions>().TriggerHide();
  // Far less than the 5 s of a match, so it can go now only if the time drained before the second
  // rest still counts.
  RunFor(1.5s);
  EXPECT_THAT(Meter(), Pair(0, 1));
}

TEST_F(ComboTest, AMagnetEarnedAsAPopupOpensActsForFreeOnceItHasClosed) {
  _ports.Settings.Set("GAME_EFFECT_magnet", 2);
  StartLevel(11);
  CompleteTier();
  const int cubes = CubesLeft();
  ShowMatches(3);
  // Opens a quarter of a second after the match that fills the second tier, before the magnet has
  // taken a cube.
  UIManager::ShowScreen<PopupOptions>();
  RunFor(2s);
  EXPECT_EQ(CubesLeft(), cubes);

  UIManager::GetScreen<PopupOptions>().TriggerHide();
  RunFor(3s);
  EXPECT_EQ(CubesLeft(), cubes - 3);
  // Still the 2 that were saved, so the earned magnet isn't taken from the player's own.
  EXPECT_EQ(Config().PowerUpsDB->Find(PowerUpsIds::magnet)->Total(), 2);
}

TEST_F(ComboTest, AMagnetEarnedByAStagesLastMatchWaitsForTheNextStage) {
  StartLevel(11);
  const int cubes = CubesLeft();
  ShowMatches(2);
  // Its first match completes the first tier, and its last the second.
  for (int match = 0; match < 4; ++match) {
    RunFor(1.2s);
    MatchTrio();
  }
  RunFor(5s);
  EXPECT_EQ(Player().LevelStageData.Value(), 1);
  // CubesLeft counts the current stage alone, and both stages start with as many cubes, so the
  // missing trio is the magnet's.
  EXPECT_EQ(CubesLeft(), cubes - 3);
  EXPECT_TRUE(Get<ShapeInputHandler>().AllowCubeInteraction);
}

TEST_F(ComboTest, ARewardOnItsWayDoesNotReachTheNextAttempt) {
  StartLevel(11);
  const int coins = PromisedCoins();
  ShowMatches(3);
  // Comes 0.25 s after the tier is full, while its coins are still on their way.
  Levels().DropGameTryReset();
  RunUntilPlaying();
  RunFor(1s);
  EXPECT_EQ(PromisedCoins(), coins);
  EXPECT_THAT(Meter(), Pair(0, 0));
}

// A level of four trios, whose first tier takes four matches. Its coins are paid once the level is won if
// they were earned before the last match; otherwise they aren't shown either.
class ComboOfALevelsEndTest : public ComboTest {
 protected:
  ComboOfALevelsEndTest() {
    UseSmallLevels(1);
    // At 30 s a match, nothing drains while the four trios are played.
    _remoteConfig = R"({"_CB_1": "30_4"})";
  }

  // Returns the coins paid for the tier, having checked that the reward was shown only if so.
  int PlayWithTheTierCompletedBy(bool theLastMatch) {
    StartLevel(11);
    const int coins = PromisedCoins();
    for (int match = 0; match < 2; ++match) {
      MatchTrio();
      RunFor(1s);
    }
    if (theLastMatch) {
      MatchTrio();
      RunFor(1s);
    } else {
      // Makes three counted matches with only two trios gone: the next trio fills the tier, and
      // one more is left to end the level.
      ShowMatches(1);
      MatchTrio();
      RunFor(0.5s);
    }
    MatchTrio();
    RunFor(0.5s);
    EXPECT_TRUE(Levels().IsWinBooked());
    RunFor(0.4s);
    // The level's own coins were already promised at its start, so what exceeds them was paid for
    // the tier.
    const int paid = Levels().PendingEarnedLevelRewards().HasCoins()->Value - coins;
    EXPECT_EQ(std::ranges::count(_ports.Audio.Played, "combobar_reward"), paid > 0 ? 1 : 0);
    return paid;
  }
};

TEST_F(ComboOfALevelsEndTest, ATierCompletedByTheLastMatchShowsNothing) {
  EXPECT_EQ(PlayWithTheTierCompletedBy(true), 0);
}

TEST_F(ComboOfALevelsEndTest, ATierCompletedJustBeforeTheLastMatchIsPaid) {
  EXPECT_EQ(PlayWithTheTierCompletedBy(false), Config().ComboBarConfig->GetLevelInfo(0).Reward.Value);
}

TEST_F(ComboTest, TiersBeyondTheTableRepeatItsRewardsAndHaveRemoteKeysOfTheirOwn) {
  _remoteConfig = R"({"_CB_2": "5_3", "_CB_7": "1.5_20"})";
  Launch();
  auto& config = *Config().ComboBarConfig;
  ASSERT_EQ(config.TotalLevels(), 5);
  // With 5 rows in the table, index 6 takes the reward of 6 - 5 = 1. Its key, _CB_7, gives 1.5 s x
  // 20 matches = 30 s. Index 11 falls on the same row but has no key here, so it must not pick up
  // the 20.
  EXPECT_EQ(config.GetLevelInfo(6).Reward.Key, config.GetLevelInfo(1).Reward.Key);
  EXPECT_EQ(config.GetLevelInfo(6).LevelDuration(6), 30s);
  EXPECT_NE(config.GetLevelInfo(11).MatchesNeeded(11), 20);
  EXPECT_EQ(config.GetLevelInfo(11).LevelDuration(11), config.GetLevelInfo(5).LevelDuration(5));
}

}  // namespace
}  // namespace Vaskel
