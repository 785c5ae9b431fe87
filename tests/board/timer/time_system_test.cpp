/*
 * Runs the clock of a started level on game time and checks its events, the remaining time and the
 * label that shows it. What the timer holds and what the label shows can differ: time won by a
 * merge counts at once, while the label waits for a flying icon. The label's colour tells whether
 * a flash or the frost is on, with white as its resting state.
 */
#include <gmock/gmock.h>

#include "core/config/levels_db.h"
#include "economy/fly/animated_amount_text.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "support/level_test.h"
#include "ui/game/view_game.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

class LevelTimer : public LevelTest {
 protected:
  // Starts level 2, which is Levels[1] in the configuration that tests below edit.
  LevelTimer() {
    UseSmallLevels(1);
    StartLevel(2);
  }

  static Label& Clock() {
    return UIManager::GetScreen<ViewGame>().GetNode().GetComponentInChildren<AnimatedAmountText>()->Text();
  }
  static void Freeze(Seconds time) { Timer().FreezeTime(time, Vec3(0), &GetSprite("icons/freeze"), {}); }
};

TEST_F(LevelTimer, WarnsEndsAndFinishesOnceAndAgainAfterAContinue) {
  std::vector<std::string> heard;
  Timer().OnTimeWarning.Subscribe(&Root(), [&] { heard.emplace_back("warning"); });
  Timer().OnTimeEnding.Subscribe(&Root(), [&](bool on) { heard.emplace_back(on ? "ending" : "added"); });
  // Drops whoever listened before, so running out of time is merely recorded here and the level
  // can go on with added time.
  States().OnTimeFinished.Clear();
  States().OnTimeFinished.Subscribe(&Root(), [&] { heard.emplace_back("finished"); });

  Timer().SetupForLevelStarting(46s);
  RunFor(0.5s);
  EXPECT_EQ(Clock().Text(), "00:46");
  RunFor(47s);
  EXPECT_EQ(Clock().Text(), "00:00");
  // Takes the list and leaves it empty, so the next check sees new events alone.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("warning", "ending", "finished"));

  // The 20 seconds lie below both thresholds, so warning and ending are raised again at once.
  Timer().AddTime(20s);
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("added", "warning", "ending"));
  RunFor(0.3s);
  EXPECT_NE(Clock().GetColor(), kWhite);
  Timer().AddTime(60s);
  RunFor(0.3s);
  EXPECT_EQ(Clock().GetColor(), kWhite) << "A flash begun during another must not keep its red";
}

TEST_F(LevelTimer, StandsStillWhilePausedOrFrozen) {
  Enter(States().Pause);
  const Seconds left = Timer().RemainingTime();
  RunFor(1s);
  Freeze(10s);
  Enter(States().StartingContinue);
  RunFor(4s);
  Freeze(10s);
  // The two freezes add up to 20 seconds, of which 4 have passed: 16 / 20 = 0.8.
  EXPECT_NEAR(Timer().GetFreezeProgressPercent()->Percent, 0.8f, 0.01f);
  // Stops one second short of the thaw; the 2 seconds after it go past the end.
  RunFor(15s);
  EXPECT_EQ(Timer().RemainingTime(), left);
  EXPECT_NE(Clock().GetColor(), kWhite);
  RunFor(2s);
  EXPECT_LT(Timer().RemainingTime(), left);
  EXPECT_EQ(Clock().GetColor(), kWhite);
}

TEST_F(LevelTimer, AFreezeThatLandsAfterARestartBringsNoFrost) {
  Freeze(10s);
  // The icon is still flying when the level restarts.
  Levels().DropGameTryReset();
  RunFor(2s);
  EXPECT_EQ(Clock().GetColor(), kWhite);
}

TEST_F(LevelTimer, MergedTimeCubesCountAtOnceButShowWhenTheirIconLands) {
  // Takes effect with the restart on the next line.
  Config().LevelsDB->Levels[1].Stages[0].TimeTrios = 4;
  Levels().DropGameTryReset();
  RunUntilPlaying();
  Timer().SetupForLevelStarting(100s);
  // With the clock stopped, the remaining time changes through the merges alone: 100 + 2 x 20 =
  // 140.
  Timer().SetPause(true);
  MatchTrio();
  MatchTrio();
  ASSERT_TRUE(RunUntil([] { return Timer().RemainingTime() == 140s; }));
  // Even a forced redraw must hold back the 40 seconds until the icons land.
  Timer().DisplayTime();
  EXPECT_EQ(Clock().Text(), "01:40");
  RunFor(2s);
  EXPECT_EQ(Clock().Text(), "02:20");
  EXPECT_EQ(std::ranges::count(_ports.Audio.Played, "effect_extra_time"), 2);
}

TEST_F(LevelTimer, StarsFollowTheTimeLeftAndDoubleOnAHardLevel) {
  struct Case {
    Seconds Left;
    bool Hard;
    int Stars;
  };
  for (const Case& c :
       {Case{24s, false, 1}, {25s, false, 2}, {50s, false, 3}, {100s, false, 3}, {50s, true, 6}}) {
    Config().LevelsDB->Levels[1].HardLevel = c.Hard;
    Timer().SetupForLevelStarting(c.Left);
    // Set after the setup, so that the seconds left read as per cent of the level: 25 is enough
    // for the second star and 50 for the third.
    Timer().CurrentLevelDuration = 100s;
    RewardsCollection rewards;
    Timer().AddStarsRewards(rewards);
    EXPECT_EQ(rewards.HasStars()->Value, c.Stars) << c.Left.count();
  }
}

}  // namespace
}  // namespace Vaskel
