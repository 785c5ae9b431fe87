// Moments of play that unrelated parts of the game react to, without knowing who raises them.
#pragma once

#include "core/namespaces.h"
#include "engine/base/app_local.h"
#include "engine/base/signal.h"

namespace Vaskel {

// A declaration is enough, since the cube is only passed by reference here.
class CubeElement;

// An alias, not a type of its own: a flag has the whole interface of Signal, and Args are what
// Invoke has to be given.
template <class... Args>
using ActionFlag = Signal<Args...>;

//   GameActionsFlags::MatchMade().Subscribe(this, &Lesson::OnMatch);
//   GameActionsFlags::MatchMade().Invoke();
class GameActionsFlags {
 public:
  // Like the other accessors, it hands out the signal itself by reference, so the code that
  // subscribes and the code that invokes work on the same object.
  static ActionFlag<>& GameEffectButtonPressed() { return All().GameEffectButtonPressed; }
  static ActionFlag<>& NewPowerUpCollected() { return All().NewPowerUpCollected; }
  static ActionFlag<>& NewObstacleUnlock() { return All().NewObstacleUnlock; }
  // The tray has found three alike.
  static ActionFlag<>& MatchMade() { return All().MatchMade; }
  // Their merge is shown.
  static ActionFlag<>& VisualMatchCollected() { return All().VisualMatchCollected; }
  // The handler gets a reference, not a copy, so one that keeps the cube beyond the call must
  // watch the cube's lifetime itself.
  static ActionFlag<CubeElement&>& CubeCollected() { return All().CubeCollected; }
  static ActionFlag<>& RotationMade() { return All().RotationMade; }
  static ActionFlag<>& DiceThrowMade() { return All().DiceThrowMade; }
  static ActionFlag<>& LeagueTabVisited() { return All().LeagueTabVisited; }
  static ActionFlag<>& WinStreakStarted() { return All().WinStreakStarted; }
  static ActionFlag<>& EndRewardsCollected() { return All().EndRewardsCollected; }
  static ActionFlag<>& GoToDailyPuzzle() { return All().GoToDailyPuzzle; }
  static ActionFlag<>& PlayDailyPuzzlePress() { return All().PlayDailyPuzzlePress; }
  static ActionFlag<>& NewStageStarted() { return All().NewStageStarted; }
  static ActionFlag<>& ContinueUsed() { return All().ContinueUsed; }
  // With the effect's Index.
  static ActionFlag<int>& PowerUpUsed() { return All().PowerUpUsed; }
  // With whether earned rewards were animated on the way home.
  static ActionFlag<bool>& OnHomePageReady() { return All().OnHomePageReady; }

 private:
  // Gathers the signals in one object, so that a single AppLocal holds them together. A new flag
  // needs a member here and an accessor of the same name above.
  struct Flags {
    ActionFlag<> GameEffectButtonPressed;
    ActionFlag<> NewPowerUpCollected;
    ActionFlag<> NewObstacleUnlock;
    ActionFlag<> MatchMade;
    ActionFlag<> VisualMatchCollected;
    ActionFlag<CubeElement&> CubeCollected;
    ActionFlag<> RotationMade;
    ActionFlag<> DiceThrowMade;
    ActionFlag<> LeagueTabVisited;
    ActionFlag<> WinStreakStarted;
    ActionFlag<> EndRewardsCollected;
    ActionFlag<> GoToDailyPuzzle;
    ActionFlag<> PlayDailyPuzzlePress;
    ActionFlag<> NewStageStarted;
    ActionFlag<> ContinueUsed;
    ActionFlag<int> PowerUpUsed;
    ActionFlag<bool> OnHomePageReady;
  };

  // Flags is private, so the accessors are the only way in from outside the class.
  static Flags& All() { return AppLocal<Flags>(); }
};

}  // namespace Vaskel
