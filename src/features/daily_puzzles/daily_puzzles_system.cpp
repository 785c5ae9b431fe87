/*
 * Keeps the daily puzzles' calendar: the loaded month, the day being played and the month's
 * collected chests. SetPendingDay chooses a day and loads its month, and the Mark methods change
 * that day and save. BookWin stores a won day until ForgetWin clears it, so SettleLastRun can
 * still mark it at the next start. _stagesCollectedState belongs to _currentMonthData, and
 * SetCurrentMonth replaces the two together.
 */
#include "features/daily_puzzles/daily_puzzles_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/screens/popup_daily_puzzles_reward_open.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

MonthData MonthOf(DateTime day) {
  return {day, DailyPuzzlesSectionsDBScriptableObject::GetHardDaysForMonth(day)};
}

}  // namespace

void DailyPuzzlesSystem::Register() {
  GameServiceLocator::Register(*this);
}

void DailyPuzzlesSystem::OnStart() {
  // Settling may load the month of an older day, so today's month is set after it.
  SettleLastRun();
  SetCurrentMonth(Calendar::Today());
  Get<StateMachine>().GameEnded.SubscribeBegin(this, &DailyPuzzlesSystem::GAME_ENDED_OnTrigger_BEGIN);
  Get<StateMachine>().GameMode.Subscribe(this, &DailyPuzzlesSystem::OnGameModeChanged);
}

// The modes share one saved stage, which a killed run leaves behind. Neither may begin at the other's.
void DailyPuzzlesSystem::OnGameModeChanged() {
  const bool isPuzzle = Get<StateMachine>().GameMode.Value() == GameMode::DailyPuzzle;
  // A stage left by the same kind of mode is kept; one left by the other kind goes back to 0.
  if (isPuzzle == _isStageOfPuzzle.Value()) return;
  _isStageOfPuzzle.Set(isPuzzle);
  Get<PlayerData>().LevelStageData.Set(0);
}

// The ledger has credited a chest that was left open by now.
void DailyPuzzlesSystem::OnApplicationQuit() {
  auto& mode = Get<StateMachine>().GameMode;
  if (mode.Value() == GameMode::DailyPuzzle) mode.Set(GameMode::Classic);
}

DailyPuzzlesConfigScriptableObject& DailyPuzzlesSystem::Config() {
  return *Get<GameConfiguration>().DailyPuzzlesConfig;
}

// Made anew even for the same month, in which today would otherwise stay locked after midnight.
void DailyPuzzlesSystem::SetCurrentMonth(DateTime searchedDate) {
  _currentMonthData = MonthOf(searchedDate);
  // Comes second, because the record's key is made from the new month's first day.
  _stagesCollectedState = LoadCollectedState();
}

// The search ends, at the latest, at a month without a record.
DayData DailyPuzzlesSystem::GetCurrentDay() {
  for (DateTime month = Calendar::Today();; month = Calendar::AddMonths(month, -1)) {
    if (const auto day = MonthOf(month).GetLastAvailableDayInMonth()) return *day;
  }
}

bool DailyPuzzlesSystem::IsTodayCompleted() {
  const DateTime today = Calendar::Today();
  // Looks the month up afresh, as _currentMonthData may be turned to another one.
  return MonthOf(today).GetDayData(today).IsCompleted;
}

void DailyPuzzlesSystem::SetPendingDay(DateTime pendingDay) {
  SetCurrentMonth(pendingDay);
  _pendingDay = pendingDay;
  // Noted before the run can mark the day, so it still tells afterwards whether the day had been
  // completed earlier.
  _wasPendingDayCompleted = PendingDayData().IsCompleted;
}

bool DailyPuzzlesSystem::IsPendingDayTried() const {
  return MonthOf(_pendingDay).GetDayData(_pendingDay).Tried;
}

// The calendar may have been turned to another month since the day was chosen. Only the marks turn it back.
DayData& DailyPuzzlesSystem::PendingDayData() {
  if (!_currentMonthData->HasDay(_pendingDay)) SetCurrentMonth(_pendingDay);
  // The reference leads into _currentMonthData, which SetCurrentMonth replaces, so it must not be
  // kept across such a call.
  return _currentMonthData->GetDayData(_pendingDay);
}

const LevelData& DailyPuzzlesSystem::GetPendingLevelData() const {
  return Config().SectionsPools.GetLevel(_pendingDay);
}

void DailyPuzzlesSystem::MarkCurrentDayTried() {
  // PendingDayData may swap the loaded month, so it has to come before Save, which then writes the
  // month that holds the day.
  PendingDayData().SetTried();
  _currentMonthData->Save();
}

void DailyPuzzlesSystem::MarkCurrentDayCompleted() {
  PendingDayData().SetCompleted();
  _currentMonthData->Save();
}

void DailyPuzzlesSystem::BookWin() {
  if (_unclosedDay.Value() != _pendingDay) _unclosedDay.Set(_pendingDay);
}

void DailyPuzzlesSystem::ForgetWin() {
  // kMinDateTime means that no win is booked.
  if (_unclosedDay.Value() != Calendar::kMinDateTime) _unclosedDay.Set(Calendar::kMinDateTime);
}

void DailyPuzzlesSystem::SettleLastRun() {
  OnGameModeChanged();
  if (_unclosedDay.Value() == Calendar::kMinDateTime) return;
  SetPendingDay(_unclosedDay);
  // Marked before the booking is cleared: a run that ends between the two marks the day again at
  // the next start, and the win isn't lost.
  MarkCurrentDayCompleted();
  ForgetWin();
}

std::string DailyPuzzlesSystem::GetMonthEncodeKey(int year, int month) {
  return SavedKeys::DailyMonthChests.With(year, month);
}

PlayerString DailyPuzzlesSystem::ChestRecord() const {
  const DateTime month = _currentMonthData->FirstDay;
  return {GetMonthEncodeKey(Calendar::Year(month), Calendar::Month(month)), ""};
}

std::vector<bool> DailyPuzzlesSystem::LoadCollectedState() const {
  const std::string text = ChestRecord().Value();
  std::vector<bool> collected(Config().RewardsByStage.size());
  // The text may be shorter or longer than the list of chests. With three chests, "1" reads as
  // collected, open, open, and extra characters are ignored.
  for (std::size_t i = 0; i < std::min(text.size(), collected.size()); ++i) collected[i] = text[i] == '1';
  return collected;
}

void DailyPuzzlesSystem::SaveCollectedState() const {
  std::string text;
  // One digit per chest in the config's order: the first of three gives "100". Reordering the
  // chests there would move old marks to other chests.
  for (const bool isCollected : _stagesCollectedState) text += isCollected ? '1' : '0';
  ChestRecord().Set(text);
}

bool DailyPuzzlesSystem::TryCollectStage(int stageIndex) {
  // A second call for the same chest stops here, before its rewards are added again.
  if (IsCollectedStage(stageIndex)) return false;
  _stagesCollectedState[stageIndex] = true;
  _lastCollectedStage = &Config().RewardsByStage[stageIndex];
  for (const auto& reward : _lastCollectedStage->Rewards) CachedCurrentLevelRewards.Add(reward.ToAmount());
  SaveCollectedState();
  UIManager::ShowScreen<PopupDailyPuzzlesRewardOpen>(&PopupDailyPuzzlesRewardOpen::Setup);
  return true;
}

void DailyPuzzlesSystem::GAME_ENDED_OnTrigger_BEGIN(GameStateEventSO& endedState) {
  // Games that end before the puzzles are available don't count towards the button.
  if (endedState.Flag() && Config().DailyPuzzlesIsAvailable()) ++_sessionCachedGamesCompleted;
}

bool DailyPuzzlesSystem::CanShowButtonOnEOP() const {
  // With a step of 5, the button shows at 0, 1, 6 and 11 counted games, but not at 2 to 5. Without
  // the max, 0 games would give -1, whose remainder isn't 0.
  return std::max(_sessionCachedGamesCompleted - 1, 0) % Config().OfferButtonEveryLevels == 0;
}

}  // namespace Vaskel
