// A level's start, its stages and its win.
#include <algorithm>
#include <utility>

#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/timer/time_system.h"
#include "board/tray/tray.h"
#include "core/bridge/vaskel_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/flow/game_mode_layer.h"
#include "core/flow/lesson_analytics.h"
#include "core/flow/level_manager.h"
#include "core/flow/level_override.h"
#include "core/saved/player_data.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "core/tools/flow_scope.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/boosters/popup_level_offer.h"
#include "economy/effects/game_effects_db.h"
#include "economy/power_ups/power_ups_system.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "onboarding/first_levels/explain_tray_lesson.h"
#include "onboarding/onboarding_manager.h"
#include "ui/level_start/obstacles_system.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// Lets the boosters' last cubes settle before the first tap.
constexpr Seconds kAfterBoostersTime = 600ms;
constexpr Seconds kAfterStageTime = 1000ms;

}  // namespace

void LevelManager::OnStartingResetPrepare() {
  _leavingWonLevel.reset();
  EndHomeSequence();
  EndAttempt();
  // Only the developer console's restart leaves a won level unclosed.
  DropWin();
  SafetyCollectAllPendingRewards();
  _attempt = std::make_unique<FlowScope>();
  Get<TimeSystem>().SetPause(false);
  GameModeLayer::Get().UpdateDifficultyTheme();
}

void LevelManager::OnStartingResetBegin() {
  if (_attempt) _attempt->Own(RunLevelStart());
}

Task<> LevelManager::RunLevelStart() {
  GameModeLayer::Get().TrackLevelStart();
  auto& boosters = Get<BoostersAndWinStreakSystem>();
  const auto offer = co_await _attempt->Own(boosters.CheckInitialPopups());
  if (offer && offer->ExitToHome) {
    _stateMachine->GoToState(_stateMachine->Menu);
    co_return;
  }
  co_await _attempt->Own(Get<PowerUpsSystem>().CheckInitialPopups(true));
  co_await _attempt->Own(Get<ObstaclesSystem>().CheckInitialPopups());
  co_await _attempt->Own(ExplainTray());

  _stateMachine->GoToState(_stateMachine->ActivePlay);
  // What was spent before play began is not this level's cost.
  _tally = {};
  LessonAnalytics::TrackIntro(_playerData->GetLevelNumber());
  OnStartStage(false);

  const PendingBoosters pending = boosters.PreparePendingBoosters();
  // A hold, since a lightning that ends would let taps in before the next has struck.
  TapGate::Hold tapsBlocked;
  if (pending.BlocksGameplay()) {
    tapsBlocked = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
    DebugLog::MagentaText("interaction false");
  }
  co_await _attempt->Own(boosters.ApplyPendingBoosters(pending, true));
  co_await Delay(kAfterBoostersTime);
  // A glued pair or a regroup that has begun since holds taps shut on its own until it is over.
  tapsBlocked.reset();
  DebugLog::MagentaText("interaction true");
  _levelRewards.PromiseLevelRewards();
}

Task<> LevelManager::ExplainTray() {
  const auto& lesson = *Get<OnboardingManager>().GetStep<OnboardingStep5_1ExplainTray>();
  if (lesson.CanStart() && !lesson.Done()) co_await UIManager::ShowScreenWithResponse<PopupExplainTray>();
}

void LevelManager::OnStartingContinueBegin() {
  if (_attempt) _stateMachine->GoToState(_stateMachine->ActivePlay);
}

LevelManager::StageToBuild LevelManager::GetShape() {
  const int levelIndex = _playerData->LevelIndexData.Value();
  const auto [level, dbIndex] = LevelsDb().GetLevel(levelIndex);
  const int stageIndex =
      std::clamp(_playerData->LevelStageData.Value(), 0, static_cast<int>(level.Stages.size()) - 1);
  ApplyRemoteOverride(level, {.LevelIndex = levelIndex, .DbIndex = dbIndex, .StageIndex = stageIndex});
  return {level.Stages[static_cast<std::size_t>(stageIndex)], levelIndex, stageIndex};
}

void LevelManager::OnStartStage(bool continueStage) {
  Get<ShapeDisplayer>().Display();
  _isStageRunning = true;

  const CurrentLevel current = GameModeLayer::Get().GetCurrentLevelData();
  if (current.StageIndex == 0) {
    Get<TimeSystem>().SetupForLevelStarting(current.Level.Duration);
    TrackFirstStage();
  } else if (!continueStage) {
    // A timer that starts at zero or below would never run out.
    const std::chrono::seconds saved(PlayerData::SavedRemainingTime().Value());
    Get<TimeSystem>().SetupForLevelStarting(
        current.Level.Duration, saved < 0s ? std::nullopt : std::optional<Seconds>(std::max(saved, 1s)));
  }
  GameActionsFlags::NewStageStarted().Invoke();
}

void LevelManager::TrackFirstStage() const {
  VaskelManagerProxy::GameAnalyticsRange("player_level_coins", "",
                                         static_cast<float>(_playerData->CoinsData.Total()));
  for (const auto& powerUp : Get<GameConfiguration>().PowerUpsDB->GameEffects) {
    VaskelManagerProxy::GameAnalyticsRange("player_level_bonus", powerUp->Id,
                                           static_cast<float>(powerUp->Total()));
  }
  VaskelManagerProxy::StartABtestLevel(TestedLevel(_playerData->GetLevelNumber()));
}

bool LevelManager::GoToNextStage() {
  if (GameModeLayer::Get().GetCurrentLevelData().IsLastStage()) return false;
  _playerData->LevelStageData.Increment(1);
  PlayerData::SavedRemainingTime().Set(static_cast<int>(Get<TimeSystem>().RemainingTime().count()));
  return true;
}

// The tray may report the same emptiness twice, as when a slot is added to it.
void LevelManager::OnTrayEmpty(int leftCubes) {
  if (leftCubes != 0 || !_attempt || !std::exchange(_isStageRunning, false)) return;
  if (GameModeLayer::Get().GetCurrentLevelData().IsLastStage()) BookWin();
  _attempt->Own(LeaveClearedStage());
}

Task<> LevelManager::LeaveClearedStage() {
  co_await Delay(kAfterStageTime);
  if (!GoToNextStage()) {
    OnWinLevel();
    co_return;
  }
  if (_stateMachine->GameMode.Value() == GameMode::DailyPuzzle) VaskelManager::ShowInterstitial();
  OnStartStage(true);
}

// The win is shown well over a second after the last match. It is booked from that match on, and looked at
// again on each frame, since the merge may still add time and rewards.
void LevelManager::OnLateUpdate() {
  if (_attempt && (_isWinBooked || IsLevelCleared())) BookWin();
}

bool LevelManager::IsLevelCleared() const {
  return _isStageRunning && Get<ShapeDisplayer>().CubesLeft() == 0 && Get<Tray>().IsEmpty() &&
         GameModeLayer::Get().GetCurrentLevelData().IsLastStage();
}

// It writes only what has changed, so that the frames that lead to the win commit nothing.
void LevelManager::BookWin() {
  auto& timer = Get<TimeSystem>();
  // A cleared level can't run out of time.
  timer.SetPause(true);
  _levelRewards.BookEarned(timer.StarsForTimeLeft(),
                           [&timer](RewardsCollection& earned) { timer.AddStarsRewards(earned); });

  // The streak's step is saved with the booking, so that the launch after a kill closes the level with it.
  if (!std::exchange(_isWinBooked, true)) {
    _streakBeforeWin = PlayerData::WinStreak().Value();
    Get<GameConfiguration>().WinStreakConfig->OnLevelFinished(true);
  }
  if (_stateMachine->GameMode.Value() == GameMode::Classic) {
    const int levelNumber = _playerData->GetLevelNumber();
    if (_unclosedLevelNumber != levelNumber) _unclosedLevelNumber.Set(levelNumber);
  } else {
    Get<DailyPuzzlesSystem>().BookWin();
  }
}

Task<> LevelManager::OnWinLevel() {
  VaskelManagerProxy::GameAnalyticsRange("player_end_level_coins", "",
                                         static_cast<float>(_playerData->CoinsData.Total()));
  BookWin();
  _levelRewards.Promised().Clear();
  _attempt.reset();

  // Entering GameEnded may close the level at once, which changes both of these.
  const IGameModeGetters& mode = GameModeLayer::Get();
  const int levelNumber = _playerData->GetLevelNumber();
  co_await _stateMachine->GoToState(_stateMachine->GameEnded, true);
  mode.TrackLevelComplete(levelNumber);
}

}  // namespace Vaskel
