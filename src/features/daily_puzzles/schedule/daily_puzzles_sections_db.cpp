/*
 * Reads the pools of stages and deals them out as a month's levels. The generator is seeded from
 * the year and month alone, so the same pools give the same schedule each time. GetLevel keeps the
 * last month dealt and deals again when a day of another month is asked for. GetShape takes the
 * pending day's level from DailyPuzzlesSystem and picks the stage that the player's saved progress
 * points to.
 */
#include "features/daily_puzzles/schedule/daily_puzzles_sections_db.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "board/shape/stage_check.h"
#include "board/symbols/symbol_library.h"
#include "core/config/content_reader.h"
#include "core/config/levels_db.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "core/tools/debug_log.h"
#include "core/tools/sorting.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "features/daily_puzzles/schedule/subtractive_random.h"

namespace Vaskel {
namespace {

using Sections = DailyPuzzlesSectionsDBScriptableObject;

constexpr int kStages = 3;
constexpr int kSeedOffset = 123;
constexpr int kShuffleKeys = 100;
constexpr int kMidMonthIndex = 14;
constexpr int kLongestMinutes = 60;

// Each stage is checked as it is read, against the symbol set of the position it will be played
// in, so a fault is reported on its own entry.
Sections::Pool ReadPool(const Json& list, int stageIndex, const ContentReader& content) {
  const GameConfiguration& config = content.Config();
  Sections::Pool pool;
  for (const Json& json : list.Items(1)) {
    pool.push_back(LevelStageConfiguration::Read(json, content));
    const auto fault = FindStageFault(pool.back(), config.Symbols->DailyPuzzles.GetSet(stageIndex),
                                      *config.LevelsDB->LateRegroupShape);
    if (fault) json.Fail(*fault);
  }
  return pool;
}

// Gives each of the days its next stage. No stage comes again before the whole pool is used. Changing the
// order of the draws changes every player's schedule.
void Distribute(const Sections::Pool& pool, std::vector<int> daysLeft, SubtractiveRandom& random,
                std::vector<LevelData>& levels) {
  struct Keyed {
    int Key;
    const LevelStageConfiguration* Stage;
  };
  // With nothing to deal, the loop below would never end.
  if (pool.empty()) throw std::logic_error("A pool of daily stages is empty");

  // Each round shuffles the whole pool anew. With 31 days and 20 stages, the first round serves 20
  // days and the second the other 11.
  while (!daysLeft.empty()) {
    std::vector<Keyed> shuffled;
    // One key is drawn for each stage, even if few days are left, so the size of a pool affects
    // all the later draws.
    for (const auto& stage : pool) shuffled.push_back({random.Next(kShuffleKeys), &stage});
    // Keys run from 0 to 99 and often tie. A stable sort leaves ties in the pool's order, which
    // keeps the schedule the same everywhere.
    StableSortBy(shuffled, &Keyed::Key);

    for (auto next = shuffled.begin(); next != shuffled.end() && !daysLeft.empty(); ++next) {
      const auto day = daysLeft.begin() + random.Next(static_cast<int>(daysLeft.size()));
      levels[*day].Stages.push_back(*next->Stage);
      daysLeft.erase(day);
    }
  }
}

}  // namespace

Sections Sections::Read(const Json& json, const ContentReader& content) {
  json.Only({"baseTimeMinutes", "aStages", "bStages", "cStages", "cStagesHard"});
  Sections sections;
  sections._baseTimeMinutes = RemoteInt::Read(json["baseTimeMinutes"], 1);
  sections.AStages = ReadPool(json["aStages"], 0, content);
  sections.BStages = ReadPool(json["bStages"], 1, content);
  sections.CStages = ReadPool(json["cStages"], 2, content);
  // Hard third stages are also played in position 2, so they share the symbol set of the ordinary
  // ones.
  sections.CStagesHard = ReadPool(json["cStagesHard"], 2, content);
  return sections;
}

// A month of 30 days gives 14 and 29. Even the shortest month has 28 days, so the two never
// coincide.
Sections::HardDays Sections::GetHardDaysForMonth(int daysInMonth) {
  return {kMidMonthIndex, daysInMonth - 1};
}

Sections::HardDays Sections::GetHardDaysForMonth(DateTime date) {
  return GetHardDaysForMonth(Calendar::DaysInMonth(Calendar::Year(date), Calendar::Month(date)));
}

// The remote value may be anything.
std::chrono::minutes Sections::GetBaseTimeMinutes() const {
  // A value of 0 gives 1 minute, and 500 gives 60.
  return std::chrono::minutes(std::clamp(_baseTimeMinutes.Get(), 1, kLongestMinutes));
}

MonthLevelsDistribution Sections::ComputeMonthDistribution(DateTime forMonth) const {
  MonthLevelsDistribution month{.Year = Calendar::Year(forMonth), .Month = Calendar::Month(forMonth)};
  // March 2024 is seeded with 2024 * 3 + 123 = 6195.
  SubtractiveRandom random(month.Year * month.Month + kSeedOffset);
  std::vector<int> days(Calendar::DaysInMonth(month.Year, month.Month));
  std::iota(days.begin(), days.end(), 0);
  std::vector<LevelData>& levels = month.DailyLevels;
  // The duration is fixed here, so a changed remote value reaches a month only when it is dealt
  // again.
  levels.resize(days.size(), {.Duration = ComputeDuration()});

  // A stage's position in its level is the order in which it was added, so the first pool must be
  // dealt before the second, and the third stages last.
  Distribute(AStages, days, random, levels);
  Distribute(BStages, days, random, levels);
  const HardDays hardDays = GetHardDaysForMonth(forMonth);
  Distribute(CStagesHard, {hardDays.begin(), hardDays.end()}, random, levels);
  for (const int day : hardDays) {
    levels[day].HardLevel = true;
    // Hard days already have their third stage, and the last deal would give them a fourth.
    std::erase(days, day);
  }
  Distribute(CStages, days, random, levels);

  month.Log();
  return month;
}

const LevelData& Sections::GetLevel(DateTime forDay) {
  // The year starts at 0, so the first call deals a month.
  if (_monthLevelsDistribution.Year != Calendar::Year(forDay) ||
      _monthLevelsDistribution.Month != Calendar::Month(forDay)) {
    _monthLevelsDistribution = ComputeMonthDistribution(forDay);
  }
  return _monthLevelsDistribution.DailyLevels[Calendar::DayOfMonth(forDay) - 1];
}

Sections::StageToBuild Sections::GetShape() const {
  // The saved stage is kept within 0 to 2, as it indexes the level's three stages.
  const int stageIndex = std::clamp(Get<PlayerData>().LevelStageData.Value(), 0, kStages - 1);
  const LevelData& level = Get<DailyPuzzlesSystem>().GetPendingLevelData();
  DebugLog::Text("Chosen: " + ShapeNames(level));
  return {level.Stages[stageIndex], stageIndex};
}

void Sections::Clear() {
  for (Pool* pool : {&AStages, &BStages, &CStages, &CStagesHard}) pool->clear();
}

}  // namespace Vaskel
