// Continuing, giving up, quitting, and closing a level that was won.
#include "board/shape/shape_displayer.h"
#include "board/timer/time_system.h"
#include "board/tray/tray.h"
#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/flow/game_mode_layer.h"
#include "core/flow/lesson_analytics.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/flow_scope.h"
#include "economy/combo/combo_box_handler.h"
#include "economy/lives/lives_system.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "features/daily_puzzles/screens/screen_daily_puzzles.h"
#include "features/dice/feature_dice_system.h"
#include "ui/game/compass_holder.h"
#include "ui/game/freeze_border.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

// Nothing of an attempt that ends here is kept, even if its board was cleared a moment ago.
void LevelManager::EndAttempt() {
  if (!_attempt) return;
  _attempt.reset();
  _givenUpLife.reset();
  _isStageRunning = false;
  _levelRewards.Promised().Clear();
  if (DropWin()) _levelRewards.Earned().Clear();
  FadeToDark(false);
}

// False when none was booked.
bool LevelManager::ForgetWin() {
  if (_unclosedLevelNumber != 0) _unclosedLevelNumber.Set(0);
  Get<DailyPuzzlesSystem>().ForgetWin();
  _levelRewards.ForgetBooking();
  return std::exchange(_isWinBooked, false);
}

// A win that is forgotten before its level is closed takes back the step that it gave the streak.
bool LevelManager::DropWin() {
  if (!ForgetWin()) return false;
  PlayerData::WinStreak().Set(_streakBeforeWin);
  return true;
}

void LevelManager::OnGameEndedPrepare() {
  _leavingWonLevel.reset();
  EndAttempt();
  _tally.LevelNumber = _playerData->GetLevelNumber();
}

void LevelManager::OnGameEndedBegin(GameStateEventSO& state) {
  FreezeBorder::FadeToIceIfShown(false);
  // A win took its step when it was booked.
  if (!state.Flag()) Get<GameConfiguration>().WinStreakConfig->OnLevelFinished(false);

  const auto& timer = Get<TimeSystem>();
  const Seconds played = timer.CurrentLevelDuration - timer.RemainingTime();
  VaskelManagerProxy::EndABtestLevel(TestedLevel(_tally.LevelNumber),
                                     {.HasWon = state.Flag(),
                                      .ContinueAmount = _tally.ContinueAmountUsed,
                                      .PowerUpsUsed = _tally.PowerUpsUsed,
                                      .CoinsSpent = _tally.CoinsSpent,
                                      .TimeSpent = std::chrono::duration_cast<std::chrono::seconds>(played)});
}

AbTestLevel LevelManager::TestedLevel(int levelNumber) const {
  const auto& board = Get<ShapeDisplayer>();
  return {.LevelId = levelNumber, .AbTestId = board.ABTestId(), .SegmentId = board.SegmentId()};
}

void LevelManager::OnLosingOutOfSpaceContinuePress() {
  if (!_attempt) return;
  _stateMachine->GoToState(_stateMachine->StartingContinue);
  Get<Tray>().RevertCubes(Tray::kAllCubes, true, true);
  Get<CompassHolder>().OnCompassClick();
  Get<ComboBoxHandler>().Reset();
  GameActionsFlags::ContinueUsed().Invoke();
}

void LevelManager::OnLosingOutOfTimeExtendPress(Seconds seconds) {
  if (!_attempt) return;
  _stateMachine->GoToState(_stateMachine->StartingContinue);
  Get<TimeSystem>().AddTime(seconds);
  Get<ComboBoxHandler>().Reset();
  GameActionsFlags::ContinueUsed().Invoke();
}

// A kill or a quit after this leaves the same: the loss is saved with the frame.
bool LevelManager::GiveUp() {
  if (!_attempt || _isWinBooked) return false;
  if (!_givenUpLife) {
    auto& lives = Get<LivesSystem>();
    _givenUpLife = lives.WouldLoseLife();
    lives.LoseLife();
    Get<GameConfiguration>().WinStreakConfig->OnLevelFinished(false);
    _givenUpStage = _playerData->LevelStageData.Value();
    _playerData->LevelStageData.Set(0);
  }
  return *_givenUpLife;
}

Task<> LevelManager::DropGameGoHome() {
  if (!_attempt) co_return;
  GiveUp();
  EndAttempt();
  co_await _stateMachine->GoToState(_stateMachine->GameEnded, false);
  _stateMachine->GoToState(_stateMachine->Menu);
}

void LevelManager::DropGameTryReset() {
  if (!_attempt) return;
  GiveUp();
  EndAttempt();
  GameModeLayer::Get().TrackLevelLost(_givenUpStage);
  _stateMachine->GoToState(Get<LivesSystem>().HasLives() ? _stateMachine->StartingReset
                                                         : _stateMachine->Menu);
}

// Only a level under way is given up, with its life and the win streak. A quit at home or after a win is
// booked ends nothing, as a kill there would.
void LevelManager::OnQuit() {
  const bool isPlaying =
      _stateMachine->IsIn(_stateMachine->ActivePlay) || _stateMachine->IsIn(_stateMachine->Pause);
  if (_isWinBooked) {
    KeepFurthestWon();
    CloseWonLevel();
  } else if (_attempt && isPlaying) {
    GiveUp();
  } else if (_stateMachine->IsIn(_stateMachine->GameEnded)) {
    _playerData->LevelStageData.Set(0);
  }
  SafetyCollectAllPendingRewards();
}

// A run that was killed may have left a won level unclosed, and rewards unpaid. The systems have started by
// now, so they hear of both.
void LevelManager::SettleLastRun() {
  RewardsLedger::Current().Restore(Get<GameConfiguration>());
  _isWinBooked = _unclosedLevelNumber == _playerData->GetLevelNumber();
  if (_isWinBooked) KeepFurthestWon();
  CloseWonLevel();
  SafetyCollectAllPendingRewards();
}

// A classic win that a quit or the next launch closes is never reported, so its level is not yet the furthest
// won, from which a level that can't be read is mended. It is, all the same.
void LevelManager::KeepFurthestWon() const {
  if (_stateMachine->GameMode.Value() != GameMode::Classic) return;
  PlayerInt furthestWon(SavedKeys::FirstTimeCompleted, -1);
  if (const int levelNumber = _playerData->GetLevelNumber(); furthestWon < levelNumber)
    furthestWon.Set(levelNumber);
}

// False when there is no such level, or no longer.
bool LevelManager::CloseWonLevel() {
  if (!ForgetWin()) return false;
  if (_stateMachine->GameMode.Value() == GameMode::Classic) {
    LessonAnalytics::TrackNext(_playerData->GetLevelNumber());
    IntDataSO& levelIndex = _playerData->LevelIndexData;
    levelIndex.Set(GrownCount(levelIndex.Value(), 1));
  } else {
    Get<DailyPuzzlesSystem>().MarkCurrentDayCompleted();
  }
  _playerData->LevelStageData.Set(0);
  return true;
}

void LevelManager::EndLevel(bool skipToNextLevel) {
  if (!CloseWonLevel()) return;
  _stateMachine->GameMode.Set(GameMode::Classic);
  if (skipToNextLevel) SafetyCollectAllPendingRewards();
  _stateMachine->GoToState(skipToNextLevel ? _stateMachine->StartingReset : _stateMachine->Menu);
}

Task<> LevelManager::OfferBeforeNextLevel() {
  if (_stateMachine->GameMode.Value() == GameMode::Classic)
    co_await Get<FeatureDiceSystem>().CheckAndShowOffer();
}

void LevelManager::LeaveWonLevel(AfterWin next) {
  if (!_isWinBooked || _leavingWonLevel) return;
  _leavingWonLevel = std::make_unique<FlowScope>();
  _leavingWonLevel->Own(RunLeaveWonLevel(next));
}

// Without end screens nothing waits: the next level is asked for in the frame in which the win is shown.
Task<> LevelManager::RunLeaveWonLevel(AfterWin next) {
  if (next != AfterWin::WithoutEndScreens) {
    co_await VerifyShowRateApp();
    co_await OfferBeforeNextLevel();
  }
  const bool isDaily = _stateMachine->GameMode.Value() == GameMode::DailyPuzzle;
  switch (next) {
    case AfterWin::ByLevel:
      EndLevel(_playerData->GetLevelNumber() <= Get<GameConfiguration>().GetSkipBackHomeUntilLevelNumber());
      break;
    case AfterWin::NextLevel:
      if (!CloseWonLevel()) break;
      if (isDaily) {
        UIManager::ShowScreen<ScreenDailyPuzzles>();
      } else {
        _stateMachine->GoToState(_stateMachine->StartingReset);
      }
      break;
    case AfterWin::Home: EndLevel(false); break;
    case AfterWin::WithoutEndScreens: EndLevel(true); break;
    case AfterWin::DailyPuzzles:
      if (CloseWonLevel()) GoToDailyPuzzle();
      break;
  }
}

void LevelManager::GoToDailyPuzzle() {
  PlaySound(&SoundCatalogue::UITap);
  UIManager::ShowScreen<ScreenDailyPuzzles>();
  GameActionsFlags::GoToDailyPuzzle().Invoke();
}

}  // namespace Vaskel
