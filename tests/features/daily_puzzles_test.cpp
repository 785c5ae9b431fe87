/*
 * Plays daily puzzles against a set clock and stored settings, and checks the calendar's record,
 * the dealt levels, the events sent and the rewards. The fixture puts today at 20 June 2025 and
 * makes the stages small. Tests change settings and configuration before Launch, then usually go
 * through StartDay and clear stages. Launching again in the middle of a test shows what was saved,
 * so the checks that follow read settings and not leftover memory.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/blueprint/shape_library.h"
#include "board/shape/shape_displayer.h"
#include "core/flow/game_manager.h"
#include "core/flow/game_mode_layer.h"
#include "engine/localization/localization.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/daily_puzzles_loc.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "features/daily_puzzles/screens/daily_puzzles_rewards_slider.h"
#include "support/level_test.h"

namespace Vaskel {
namespace {

using Calendar::MakeDate;
using testing::ElementsAre;

class DailyPuzzlesTest : public LevelTest {
 protected:
  DailyPuzzlesTest() {
    SetToday(2025, 6, 20);
    // Index 3 is level number 4, just the level at which the daily puzzles open in this
    // configuration.
    _ports.Settings.Set("LEVEL_INDEX", 3);
    _adjustConfig = [](GameConfiguration& config) {
      auto& daily = *config.DailyPuzzlesConfig;
      daily.StartingLevelNumber = 4;
      auto& pools = daily.SectionsPools;
      // All pools get the same single stage, so a test needs to clear the same small shape
      // whichever day it plays.
      pools.AStages = pools.BStages = pools.CStages =
          pools.CStagesHard = {{.TotalTrios = 4, .Shape = config.Shapes->Find("intro_1")}};
    };
  }

  void SetToday(int year, int month, int day) { _ports.Clock.Set(MakeDate(year, month, day) + 12h); }

  void StartDay(DateTime day) {
    RunFor(0.5s);
    // The day and the mode both have to be in place before the start is requested.
    Puzzles().SetPendingDay(day);
    States().GameMode.Set(GameMode::DailyPuzzle);
    Get<GameManager>().OnUserStartCurrentLevel();
    RunUntilPlaying();
  }

  void ClearUpToLastStage() {
    // Clears two of the three stages, each time waiting until the next one has its cubes. A failed
    // assertion leaves this helper only, and the calling test carries on.
    for (int stage = 0; stage < 2; ++stage) {
      ClearStage();
      ASSERT_TRUE(RunUntil([] { return Get<ShapeDisplayer>().CubesLeft() > 0; }));
    }
  }

  // June 2025 begins on a Sunday, so its cells are its days.
  char JuneRecord(int day) const { return _ports.Settings.GetString("DAILY_MONTH_2025_6").at(day - 1); }

  static DailyPuzzlesSystem& Puzzles() { return Get<DailyPuzzlesSystem>(); }
};

TEST_F(DailyPuzzlesTest, LaysAMonthOutFromSundayAndReadsItsRecordUpToToday) {
  SetToday(2025, 3, 16);
  // March 2025 begins in cell 6. The 17th is recorded, though it is still to come: the clock was put back.
  _ports.Settings.Set("DAILY_MONTH_2025_3", "2000002x190000000000002");
  MonthData month(MakeDate(2025, 3, 31), std::array{14, 30});

  std::string states;
  for (const DayData& day : month.Days) states += ".CAL"[static_cast<int>(day.State)];
  // Six empty cells come before the 1st and five after the 31st, 42 in all. The 1st to 15th are A,
  // today is C and the days to come are L.
  EXPECT_EQ(states, "......AAAAAAAAAAAAAAACLLLLLLLLLLLLLLL.....");
  EXPECT_EQ(month.Days[36].Date, MakeDate(2025, 3, 31));
  EXPECT_EQ(month.Weeks(), 6);
  EXPECT_TRUE(month.GetClampedDayData(15).IsHard);
  EXPECT_FALSE(month.GetClampedDayData(31).IsHard);
  // Counts the 1st. The 2 in cell 0 lies outside the month, and the 17th is still to come.
  EXPECT_EQ(month.CompletedDays(), 1);

  month.GetDayData(MakeDate(2025, 3, 16)).SetCompleted();
  month.Save();
  // The 17th keeps its win for the day that it comes; only what no day can hold is dropped.
  EXPECT_EQ(_ports.Settings.GetString("DAILY_MONTH_2025_3"), "000000201000000000000220000000000000000000");
  // The 16th has just been completed, so the latest day still open is the 15th.
  EXPECT_EQ(month.GetLastAvailableDayInMonth()->Date, MakeDate(2025, 3, 15));
}

// The calendar's grid may be older than a win that was saved since.
TEST_F(DailyPuzzlesTest, AGridMadeEarlierLowersNoDayWhenItSaves) {
  MonthData shown(MakeDate(2025, 6, 1), std::array{14, 29});
  MonthData played(MakeDate(2025, 6, 1), std::array{14, 29});
  played.GetClampedDayData(12).SetCompleted();
  played.Save();
  shown.GetClampedDayData(12).SetTried();
  shown.GetClampedDayData(13).SetTried();
  // This grid was read before the other one saved and doesn't know of the win on the 12th. Saving
  // has to keep the higher of the stored and its own mark for each day.
  shown.Save();
  EXPECT_EQ(JuneRecord(12), '2');
  EXPECT_EQ(JuneRecord(13), '1');
}

TEST_F(DailyPuzzlesTest, ThePlayButtonPutsTheDayWhereEachLanguagePutsIt) {
  const struct {
    const char* Language;
    const char* Date;
    const char* Play;
  } kLanguages[] = {
      {"English", "MAR 10", "Play MAR 10"},     {"French", "10 MARS", "Jouer le 10 MARS"},
      {"German", "10. MÄR", "10. MÄR spielen"}, {"Spanish", "10 MAR", "Jugar el 10 MAR"},
      {"Italian", "10 MAR", "Gioca il 10 MAR"}, {"Portuguese", "10 MAR", "Jogar 10 MAR"},
  };
  for (const auto& [language, date, play] : kLanguages) {
    Localization::Current().SetLanguage(language);
    // German needs its own dot and puts the day before the verb, so the sentence can't be built by
    // adding the date to the end.
    EXPECT_EQ(DailyPuzzlesLoc::GetShortMonthDay(MakeDate(2027, 3, 10)), date) << language;
    EXPECT_EQ(DailyPuzzlesLoc::GetPlayDay(MakeDate(2027, 3, 10)), play) << language;
  }
}

// Every device must deal the same, in every version.
TEST_F(DailyPuzzlesTest, DealsAKnownSchedule) {
  // Has to be set before Launch; four minutes become the 240 s expected of each level below.
  _remoteConfig = R"({"_daily_base_time_minutes": 4})";
  Launch();
  auto& pools = DailyPuzzlesSystem::Config().SectionsPools;
  // The shape is copied into the lambda first, because the pool it comes from is replaced below.
  // Pools of at most ten give one digit for each SegmentId.
  const auto numbered = [shape = pools.AStages[0].Shape](int count) {
    DailyPuzzlesSectionsDBScriptableObject::Pool pool;
    for (int i = 0; i < count; ++i) pool.push_back({.SegmentId = i, .Shape = shape});
    return pool;
  };
  pools.AStages = numbered(10);
  pools.BStages = numbered(7);
  pools.CStages = numbered(5);
  pools.CStagesHard = numbered(3);

  // February has no 30th, and its last day is hard.
  EXPECT_TRUE(pools.GetLevel(MakeDate(2025, 2, 28)).HardLevel);
  std::array<std::string, 3> dealt;
  for (int day = 1; day <= 30; ++day) {
    const LevelData& level = pools.GetLevel(MakeDate(2025, 6, day));
    ASSERT_EQ(level.Stages.size(), dealt.size());
    for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i] += std::to_string(level.Stages[i].SegmentId);
    EXPECT_EQ(level.HardLevel, day == 15 || day == 30);
    EXPECT_EQ(level.Duration, 240s);
  }
  // Each string is one stage of the level, with a character for each day: 1 June is dealt 8, 3 and
  // 1.
  EXPECT_THAT(dealt, ElementsAre("887633462250396192451080779154", "300204212154563541020641265363",
                                 "102411232233330203014004412041"));
}

TEST_F(DailyPuzzlesTest, TheShippedPoolsShowNoShapeTwiceInAMonth) {
  // Drops the fixture's small pools, so that the configuration keeps those it ships with.
  _adjustConfig = nullptr;
  Launch();
  const auto month =
      DailyPuzzlesSystem::Config().SectionsPools.ComputeMonthDistribution(MakeDate(2027, 3, 1));
  std::set<const ShapeBlueprint*> shapes;
  for (const LevelData& level : month.DailyLevels) {
    for (const auto& stage : level.Stages) shapes.insert(stage.Shape);
  }
  // Three stages on each of 31 days make 93. The set merges repeats, so a single one would lower
  // the size.
  EXPECT_EQ(shapes.size(), 3u * 31);
}

TEST(DailyPuzzlesBar, MovesEvenlyFromChestToChest) {
  const std::vector<DailyPuzzlesStageInfo> stages{
      {.DaysToComplete = 5}, {.DaysToComplete = 15}, {.DaysToComplete = 25}};
  // The chests sit at 0.123, 0.5 and 0.877. Four days are four fifths of the way to the first,
  // 0.0984, and ten are halfway from the first to the second, 0.3115.
  const std::pair<int, float> cases[] = {{0, 0}, {4, 0.0984f}, {10, 0.3115f}, {25, 0.877f}, {30, 1}};
  for (const auto& [days, value] : cases) {
    EXPECT_NEAR(DailyPuzzlesRewardsSlider::BarValue(stages, days, 30), value, 1e-4) << days;
  }
  // When the month's total equals the last chest's days, the bar still stops at that chest and not
  // at 1.
  EXPECT_NEAR(DailyPuzzlesRewardsSlider::BarValue(stages, 25, 25), 0.877f, 1e-4);
}

TEST_F(DailyPuzzlesTest, ReportsAnAttemptAndAWinUnderTheirDay) {
  Launch();
  StartDay(MakeDate(2025, 6, 12));
  EXPECT_EQ(Config().DifficultyCurrentLevelTheme.Value(), Config().DailyPuzzleTheme);
  // The day counts as tried from its start, before anything is won or lost.
  EXPECT_EQ(JuneRecord(12), '1');
  GameModeLayer::Get().TrackLevelLostReason("Full");
  // Starts the puzzle again, which is why daily_start is expected twice below but start_unique
  // once.
  Levels().DropGameTryReset();
  RunUntilPlaying();

  const long ads = PluginCalls("ShowInterstitial");
  ClearUpToLastStage();
  // One ad for each of the two passages between stages.
  EXPECT_EQ(PluginCalls("ShowInterstitial"), ads + 2);
  WinLevel();
  RunFrames(2);
  EXPECT_THAT(Sent("daily_start:25:0612"), ElementsAre(1, 1));
  for (const std::string name : {"start_unique", "lost", "complete", "complete_unique", "time"}) {
    EXPECT_EQ(Sent("daily_" + name + ":25:0612").size(), 1u) << name;
  }
  EXPECT_EQ(Sent("daily_lost_reason:25:0612:Full").size(), 1u);

  // Turning the calendar meanwhile must not move the win to another month.
  Puzzles().SetCurrentMonth(MakeDate(2025, 5, 1));
  Levels().LeaveWonLevel(LevelManager::AfterWin::Home);
  EXPECT_EQ(JuneRecord(12), '2');
  EXPECT_FALSE(_ports.Settings.Has("DAILY_MONTH_2025_5"));
  EXPECT_EQ(States().GameMode.Value(), GameMode::Classic);
  // A daily win leaves the number of the classic level as it was.
  EXPECT_EQ(Player().GetLevelNumber(), 4);

  EXPECT_TRUE(Puzzles().CanShowButtonOnEOP());
  StartDay(MakeDate(2025, 6, 15));
  EXPECT_EQ(Config().DifficultyCurrentLevelTheme.Value(), Config().HardLevelTheme);
  WinLevel();
  EXPECT_FALSE(Puzzles().CanShowButtonOnEOP());
}

TEST_F(DailyPuzzlesTest, AWinSurvivesAKillFromItsLastMatchOnAndIsPaidOnce) {
  Launch();
  const int coins = Player().CoinsData.Total();
  StartDay(MakeDate(2025, 6, 12));
  ClearUpToLastStage();
  // Read before the last match, since the prize is promised from the running level.
  const int prize = Levels().PendingPromisedLevelRewards().HasCoins()->Value;
  ClearStage();

  // The first launch credits the win that was cut off. The second must find it settled, so the
  // same total is expected both times.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    EXPECT_EQ(JuneRecord(12), '2');
    EXPECT_EQ(Player().CoinsData.Total(), coins + prize);
    EXPECT_EQ(Player().GetLevelNumber(), 4);
    EXPECT_EQ(Player().LevelStageData.Value(), 0);
    EXPECT_TRUE(Puzzles().CurrentMonthData().HasDay(Calendar::Today()));
  }
}

TEST_F(DailyPuzzlesTest, APuzzleThatIsQuitOrKilledBeforeItsEndIsOnlyTried) {
  Launch();
  StartDay(MakeDate(2025, 6, 12));
  ClearUpToLastStage();
  // Both ways of starting again, Relaunch here and Launch below, must leave the day tried and the
  // stage at 0.
  Relaunch();
  EXPECT_EQ(JuneRecord(12), '1');
  EXPECT_EQ(Player().LevelStageData.Value(), 0);

  StartDay(MakeDate(2025, 6, 12));
  ClearUpToLastStage();
  Launch();
  EXPECT_EQ(JuneRecord(12), '1');
  EXPECT_EQ(Player().LevelStageData.Value(), 0);
}

TEST_F(DailyPuzzlesTest, APuzzleBeginsAtItsFirstStageWhereverTheClassicLevelWasKilled) {
  // The classic level was left in its second stage, and the puzzle must not take over that number.
  _ports.Settings.Set("LEVEL_STAGE_INDEX", 1);
  Launch();
  EXPECT_EQ(Player().LevelStageData.Value(), 1);
  StartDay(MakeDate(2025, 6, 12));
  EXPECT_EQ(Player().LevelStageData.Value(), 0);
}

// Whether the day was tried is read from its saved month: the calendar stays at the month that it shows.
TEST_F(DailyPuzzlesTest, ReadingThePendingDayLeavesTheCalendarAtItsMonth) {
  // The second cell is 2 June, marked as tried.
  _ports.Settings.Set("DAILY_MONTH_2025_6", "01");
  _ports.Settings.Set("DAILY_MONTH_COLLECTED_LOG_2025_5", "1");
  Launch();
  Puzzles().SetPendingDay(MakeDate(2025, 6, 2));
  Puzzles().SetCurrentMonth(MakeDate(2025, 5, 1));
  EXPECT_TRUE(Puzzles().IsPendingDayTried());
  EXPECT_EQ(Puzzles().CurrentMonthData().FirstDay, MakeDate(2025, 5, 1));
  // Stage 0 is collected in May's log and June has none, so this holds only if the calendar is
  // still at May.
  EXPECT_TRUE(Puzzles().IsCollectedStage(0));
}

TEST_F(DailyPuzzlesTest, AChestIsPaidOnceHoweverItsPopupEnds) {
  _ports.Settings.Set("DAILY_MONTH_COLLECTED_LOG_2025_6", "10");
  Launch();
  int coins = Player().CoinsData.Total();
  const auto open = [&](int stage) {
    EXPECT_TRUE(Puzzles().TryCollectStage(stage));
    // Adds the chest's first reward to the expected total, which therefore has to be coins.
    coins += DailyPuzzlesSystem::Config().RewardsByStage[stage].Rewards.front().GetValue();
    RunFrames(1);
  };
  // The stored log starts with 1, so the first chest is already collected.
  EXPECT_FALSE(Puzzles().TryCollectStage(0));

  // The second, opened before the first is claimed, must not replace it.
  open(1);
  open(2);
  // Starts again with both popups unclaimed, so the coins must come from what was saved when the
  // chests were opened.
  Launch();
  EXPECT_EQ(Player().CoinsData.Total(), coins);
  EXPECT_FALSE(Puzzles().TryCollectStage(1));
  EXPECT_THAT(_ports.Settings.GetString("DAILY_MONTH_COLLECTED_LOG_2025_6"), testing::StartsWith("1110"));

  Puzzles().SetCurrentMonth(MakeDate(2025, 5, 1));
  // The log is kept for each month, so the same stage can be collected again in May.
  open(1);
  Relaunch();
  EXPECT_EQ(Player().CoinsData.Total(), coins);
}

}  // namespace
}  // namespace Vaskel
