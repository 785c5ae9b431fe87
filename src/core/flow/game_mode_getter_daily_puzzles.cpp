/*
 * Answers the IGameModeGetters questions for the daily mode by asking DailyPuzzlesSystem for the
 * pending day and its level. Nothing is kept between calls, so the answers follow the pending day
 * as it is at that moment. The tracking methods go through one helper that stamps that day on each
 * event, so they have to run while the day that was played is still the pending one.
 */
#include "core/flow/game_mode_getter_daily_puzzles.h"

#include <cmath>

#include "board/shape/shape_displayer.h"
#include "board/timer/time_system.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/ui/label.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/daily_puzzles_loc.h"
#include "features/daily_puzzles/daily_puzzles_system.h"

namespace Vaskel {
namespace {

DailyPuzzlesSystem& Puzzles() {
  return Get<DailyPuzzlesSystem>();
}

// With the defaults an event carries no parameter and counts as 1.
void Track(std::string_view name, std::string_view parameter = {}, float value = 1) {
  VaskelManagerProxy::DailyPuzzleEvent(name, Puzzles().PendingDay(), parameter, value);
}

}  // namespace

CurrentLevel GameModeGetterDailyPuzzles::GetCurrentLevelData() const {
  // The stage index is the same saved value for both modes, which is why closing a level of either
  // kind sets it to 0. The level itself is held by reference, not copied.
  return {Get<PlayerData>().LevelStageData.Value(), Puzzles().GetPendingLevelData()};
}

// The daily catalogue has a set of symbols for each stage, where the classic one has them by level.
GeneratedShape GameModeGetterDailyPuzzles::GenerateShape() const {
  const auto& config = DailyPuzzlesSystem::Config();
  const auto [stage, stageIndex] = config.SectionsPools.GetShape();
  return Get<ShapeDisplayer>().InstantiateCubes(stage, *config.SymbolsDBDailyChallenge, stageIndex, 0);
}

void GameModeGetterDailyPuzzles::SetLevelTitle(Label& levelTitle, Label& levelTitleDailyPuzzles) const {
  // Both labels are set on each call, so whatever the previous mode left showing is corrected.
  levelTitle.GetNode().SetActive(false);
  levelTitleDailyPuzzles.GetNode().SetActive(true);
  levelTitleDailyPuzzles.SetText(DailyPuzzlesLoc::GetShortMonthDay(Puzzles().PendingDay()));
}

void GameModeGetterDailyPuzzles::TrackLevelStart() const {
  Track("daily_start");
  // The check comes before the mark. The first start of a day sends both events and marks it; a
  // second start of that day sends only `daily_start`.
  if (Puzzles().IsPendingDayTried()) return;
  Track("daily_start_unique");
  Puzzles().MarkCurrentDayTried();
}

void GameModeGetterDailyPuzzles::TrackLevelComplete(int /*levelNumber*/) const {
  Track("daily_complete");
  // This is the time left on the clock, not the time played, cut to whole seconds: 83.9 left is
  // sent as 83.
  Track("daily_time", {}, std::trunc(Get<TimeSystem>().RemainingTime().count()));
  if (!Puzzles().WasPendingDayCompleted()) Track("daily_complete_unique");
}

void GameModeGetterDailyPuzzles::TrackLevelLostReason(std::string_view reason) const {
  Track("daily_lost_reason", reason);
}

void GameModeGetterDailyPuzzles::TrackLevelLost(int /*stageIndex*/) const {
  Track("daily_lost");
}

void GameModeGetterDailyPuzzles::UpdateDifficultyTheme() const {
  auto& config = Get<GameConfiguration>();
  const bool isHard = Puzzles().GetPendingLevelData().HardLevel;
  config.DifficultyCurrentLevelTheme.Set(isHard ? config.HardLevelTheme : config.DailyPuzzleTheme);
}

}  // namespace Vaskel
