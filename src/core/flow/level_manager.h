// Runs a level from its set-up to its end, and the home sequence between two levels.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/saved/saved_values.h"
#include "core/state/level_in_play.h"
#include "core/tools/cancellation_token.h"
#include "economy/rewards/pending_level_rewards.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace pluck {
class Image;
}

namespace Vaskel {

struct AbTestLevel;
class DarkerFade;
class FlowScope;
class GameStateEventSO;
class LevelsDBScriptableObject;
class PlayerData;
class StateMachine;
struct LevelStageConfiguration;

// Found as a LevelManager, and as the LevelInPlay by what needs no more.
class LevelManager : public Component, public LevelInPlay {
 public:
  struct StageToBuild {
    const LevelStageConfiguration& Stage;
    int LevelIndex;
    int StageIndex;
  };

  // The glow is clear until the tray is almost full.
  LevelManager(DarkerFade& darkerFade, Image& redGlowBorderTrayFull);
  ~LevelManager() override;

  // The level in play.

  // See LevelInPlay.
  const Object& Attempt() const override;
  bool HasAttempt() const override { return _attempt != nullptr; }

  LevelsDBScriptableObject& LevelsDb() const;
  // The saved stage of the saved classic level, after its remote override.
  StageToBuild GetShape();
  // `continueStage`: the stage before was just cleared, so the timer runs on.
  void OnStartStage(bool continueStage);
  // False, and nothing changes, at the last stage.
  bool GoToNextStage();
  // Forwards to DarkerFade.
  void FadeToDark(bool darken);

  // Rewards.

  // They live in PendingLevelRewards, which the registry finds for those who need nothing else of the level.
  RewardsCollection& PendingPromisedLevelRewards() { return _levelRewards.Promised(); }
  RewardsCollection& PendingEarnedLevelRewards() { return _levelRewards.Earned(); }
  RewardsCollection GetPendingLevelRewards() const { return _levelRewards.GetPendingLevelRewards(); }
  // Credits, without screens, everything that the player is owed.
  void SafetyCollectAllPendingRewards();
  // Takes the coins and calls `afterSpend` at once; with too few it only opens the shop, if asked to.
  bool DoAfterSpend(int coinsAmount, const std::function<void()>& afterSpend, bool showShop);

  // Continuing and giving up. These do nothing once the attempt is over.

  void OnLosingOutOfSpaceContinuePress();
  void OnLosingOutOfTimeExtendPress(Seconds seconds);
  // Books what giving the level up costs, in the frame in which the player confirms it: a life, if one is
  // left and no infinite lives run, and the win streak. Once an attempt: true when it took a life, then and
  // whenever it is asked again.
  bool GiveUp();
  Task<> DropGameGoHome();
  void DropGameTryReset();

  // After a win. A level is closed only once, however often it is asked for.

  // See LevelInPlay.
  bool IsWinBooked() const override { return _isWinBooked; }

  // Where the player leaves a won level for. `ByLevel`: the next level at once after the first levels'
  // wins, else home. `WithoutEndScreens`: the next level at once, with neither the rating nor the die, for
  // the wins that show no end screens.
  enum class AfterWin { ByLevel, NextLevel, Home, DailyPuzzles, WithoutEndScreens };

  // The only way out of a won level: the request for a rating if it is due, the die's offer on its turns,
  // then the level is closed towards `next`. Once a win; it belongs to the manager until the next state.
  void LeaveWonLevel(AfterWin next);
  void EndLevelGoToNext() { LeaveWonLevel(AfterWin::NextLevel); }
  void EndClassicLevelGoToDailyPuzzle() { LeaveWonLevel(AfterWin::DailyPuzzles); }
  void GoToDailyPuzzle();

  // Home.

  // Back to the classic mode and an empty board; a home sequence that is running ends.
  void Reset();
  bool DisplayingPopupsInMenuInProgress = false;

  // Raised with owed rewards just before they are claimed without screens. A listener may claim some first.
  Signal<RewardsCollection&> OnBeforeSafetyPendingRewardsCollect;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnStateAsked(GameStateEventSO& state);
  void OnTrayAlmostFullSwitch(bool on);
  void OnCoinDataUpdated(const SourceInt& coins);

  // level_manager_start.cpp
  void OnStartingResetPrepare();
  void OnStartingResetBegin();
  void OnStartingContinueBegin();
  Task<> RunLevelStart();
  Task<> ExplainTray();
  void TrackFirstStage() const;
  void OnTrayEmpty(int leftCubes);
  Task<> LeaveClearedStage();
  bool IsLevelCleared() const;
  void BookWin();
  Task<> OnWinLevel();

  // level_manager_end.cpp
  void EndAttempt();
  // In the classic mode, the die's offer if it is its turn, while the won level is still the saved one.
  Task<> OfferBeforeNextLevel();
  // Closes the level at once, without the rating or the die.
  void EndLevel(bool skipToNextLevel);
  bool ForgetWin();
  bool DropWin();
  void OnGameEndedPrepare();
  void OnGameEndedBegin(GameStateEventSO& state);
  void OnQuit();
  void SettleLastRun();
  void KeepFurthestWon() const;
  bool CloseWonLevel();
  Task<> RunLeaveWonLevel(AfterWin next);
  AbTestLevel TestedLevel(int levelNumber) const;

  // level_manager_rating.cpp
  Task<> VerifyShowRateApp();

  // level_manager_home.cpp
  void OnMenuPrepare();
  void OnMenuBegin();
  Task<> RunHomeSequence();
  void EndHomeSequence();

  // What the A/B records report about one attempt.
  struct Tally {
    int LevelNumber = 0;
    int ContinueAmountUsed = 0;
    std::vector<int> PowerUpsUsed;
    int CoinsSpent = 0;
  };

  DarkerFade& _darkerFade;
  Image& _redGlowBorderTrayFull;
  StateMachine* _stateMachine = nullptr;
  PlayerData* _playerData = nullptr;

  std::unique_ptr<FlowScope> _attempt;
  std::unique_ptr<FlowScope> _homeSequence;
  // From the first way out of a won level's end screens until the next state begins.
  std::unique_ptr<FlowScope> _leavingWonLevel;
  CancellationToken _levelCollectRewardsToken;
  // Between a stage's start and the tray's report that it is cleared.
  bool _isStageRunning = false;
  // From the last match of a level until the level is closed.
  bool _isWinBooked = false;
  // The win streak as it was before the booked win added its step.
  int _streakBeforeWin = 0;
  // The number of that level, if it is a classic one, so that a run that ends meanwhile doesn't lose it.
  PlayerInt _unclosedLevelNumber{SavedKeys::WonLevel, 0};
  Tally _tally;
  // Whether giving the attempt up took a life, once it is given up; and the stage at which it was.
  std::optional<bool> _givenUpLife;
  int _givenUpStage = 0;
  PendingLevelRewards _levelRewards;
};

}  // namespace Vaskel
