// Keeps the daily puzzles' calendar, the day that is being played, and the month's chests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "economy/rewards/rewards_ledger.h"
#include "features/daily_puzzles/month_data.h"

namespace Vaskel {

class DailyPuzzlesConfigScriptableObject;
struct DailyPuzzlesStageInfo;
class GameStateEventSO;
struct LevelData;

class DailyPuzzlesSystem : public LateStartSystem {
 public:
  void Register() override;
  void OnStart() override;
  void OnApplicationQuit() override;

  static DailyPuzzlesConfigScriptableObject& Config();

  // The calendar.

  // The month that was last shown or played.
  const MonthData& CurrentMonthData() const { return *_currentMonthData; }
  void SetCurrentMonth(DateTime searchedDate);
  // The latest day up to today that isn't completed, which may lie in an earlier month.
  static DayData GetCurrentDay();
  static bool IsTodayCompleted();

  // The day whose level the daily mode plays.

  DateTime PendingDay() const { return _pendingDay; }
  void SetPendingDay(DateTime pendingDay);
  const LevelData& GetPendingLevelData() const;
  // As saved, whichever month the calendar shows.
  bool IsPendingDayTried() const;
  // As it stood when it was chosen, since a win may be closed before it is reported.
  bool WasPendingDayCompleted() const { return _wasPendingDayCompleted; }
  void MarkCurrentDayTried();
  void MarkCurrentDayCompleted();
  // While a win is booked, a run that is killed leaves the next launch to mark its day.
  void BookWin();
  void ForgetWin();

  // The chests of the current month.

  static std::string GetMonthEncodeKey(int year, int month);
  bool IsCollectedStage(int index) const { return _stagesCollectedState.at(index); }
  // Opens the chest unless it has been opened. Whether it has been reached is the caller's to decide.
  bool TryCollectStage(int stageIndex);
  // Null until one has been opened in this run.
  const DailyPuzzlesStageInfo* LastCollectedStage() const { return _lastCollectedStage; }

  // Whether it is an end screen's turn to offer the daily puzzles.
  bool CanShowButtonOnEOP() const;

  // What the opened chests hold, until their popup claims it.
  OwedRewards CachedCurrentLevelRewards;

 private:
  void GAME_ENDED_OnTrigger_BEGIN(GameStateEventSO& endedState);
  void OnGameModeChanged();
  void SettleLastRun();
  DayData& PendingDayData();
  PlayerString ChestRecord() const;
  std::vector<bool> LoadCollectedState() const;
  void SaveCollectedState() const;

  std::optional<MonthData> _currentMonthData;
  std::vector<bool> _stagesCollectedState;
  const DailyPuzzlesStageInfo* _lastCollectedStage = nullptr;
  DateTime _pendingDay = Calendar::kMinDateTime;
  bool _wasPendingDayCompleted = false;
  // The saved stage is a puzzle's, not the classic level's.
  PlayerFlag _isStageOfPuzzle{SavedKeys::DailyUnderWay, false};
  PlayerDateTime _unclosedDay{SavedKeys::WonDaily, Calendar::kMinDateTime};
  int _sessionCachedGamesCompleted = 0;
};

}  // namespace Vaskel
