// Explain each obstacle on the first stage that has it, until the player touches the board.
#pragma once

#include "board/shape/cube_rays.h"
#include "board/shape/tap_point.h"
#include "onboarding/closest_set.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

struct LevelStageConfiguration;
class ObstacleBehaviour;

class OnboardingStep16_1LearnChain : public OnboardingStep {
 public:
  std::string Key() const override { return "Onboarding_learnChain"; }
  bool DoneAfterLevel() const override { return false; }
  bool CanStart() const override;
  // Takes the hint away while no cube has the obstacle, as during a shuffle, and brings it back after.
  void Update(Seconds dt) override;

 protected:
  virtual const std::string& TooltipMessage() const;
  virtual const ObstacleBehaviour& Obstacle() const;
  virtual bool IsIn(const LevelStageConfiguration& stage) const;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;

  struct Found {
    CubeElement* Cube = nullptr;
    // Where a finger reaches it, if one can.
    std::optional<TapPoint> Tap;
    // No cube with the obstacle is out of taps for a moment, as while its ice cracks.
    bool AllTakeTaps = true;
  };

  // The frontmost cube with the obstacle, of those that a finger can reach if any is. No cube when none has
  // it.
  Found FindObstacleCube(const CubeRays& rays) const;
  bool HasObstacle(const CubeElement* cube) const;
  // In its cell, with the obstacle.
  bool FollowedKeepsItsObstacle() const;
  bool HasObstacleCube() const;
  void ShowTooltip();
  // On the canvas: a point of that cube where a tap reaches it, or its middle while no tap reaches any cube
  // with the obstacle. The cube is chosen again only when the choice may have changed: when the grid changes
  // (a collect, gravity, a return from the tray, a regroup, a shuffle, a new stage), when the screen takes
  // another size, in every frame in which some cube is still on its way or one with the obstacle takes no
  // taps for a moment, and once the shape or the camera has come to rest somewhere else. While they move, the
  // hint keeps to its cube for as long as a tap reaches it, or, if none did when it was chosen, for as long
  // as it is in sight. A cube that has left its cell or lost its obstacle, or was in reach and takes no taps
  // now, is never followed.
  std::optional<Vec3> TooltipTarget();
  bool StillFollows() const;
  // Lights the free cubes beside the obstacle.
  void DoHintStage();

  SuggestedCubes _neighbourCubes;
  // Until the tooltip's button is pressed.
  bool _tooltipDue = false, _tooltipShown = false;
  Handle<CubeElement> _followed;
  // When it was chosen: a finger could reach it, and the middle of one of its faces was in sight.
  bool _followedInSight = false, _followedSeen = false;
  std::optional<Vec3> _followedAt;
  // Empty while cubes move.
  std::optional<BoardView> _chosenFor;
  // Those of the last choice.
  std::optional<CubeRays> _rays;
  // The view when last asked, and before the frame of that.
  BoardView _seen, _seenBefore;
  std::int64_t _seenInFrame = -1;
  // When the hint last followed its cube through a frame of a turn.
  std::int64_t _turnedInFrame = -1;
};

class OnboardingStep59Plus_1LearnIce : public OnboardingStep16_1LearnChain {
 public:
  std::string Key() const override { return "Onboarding_learnIce"; }

 private:
  const std::string& TooltipMessage() const override;
  const ObstacleBehaviour& Obstacle() const override;
  bool IsIn(const LevelStageConfiguration& stage) const override;
};

class OnboardingStep33_1LearnSticky : public OnboardingStep16_1LearnChain {
 public:
  std::string Key() const override { return "Onboarding_learnSticky"; }

 private:
  const std::string& TooltipMessage() const override;
  const ObstacleBehaviour& Obstacle() const override;
  bool IsIn(const LevelStageConfiguration& stage) const override;
};

}  // namespace Vaskel
