// Explain each obstacle on the first stage that has it, until the player touches the board.
#pragma once

#include "onboarding/closest_set.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

class CubeRays;
struct LevelStageConfiguration;
class ObstacleBehaviour;

class OnboardingStep16_1LearnChain : public OnboardingStep {
 public:
  std::string Key() const override { return "Onboarding_learnChain"; }
  bool DoneAfterLevel() const override { return false; }
  bool CanStart() const override;

 protected:
  virtual const std::string& TooltipMessage() const;
  virtual const ObstacleBehaviour& Obstacle() const;
  virtual bool IsIn(const LevelStageConfiguration& stage) const;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
  // What the followed cube was chosen for.
  struct View {
    Mat4 Board{0}, Camera{0};
    Vec2 Screen{0};
    int Revision = -1;

    bool operator==(const View&) const = default;
  };

  // The frontmost cube with the obstacle, of those in sight if any is. Null when none has it.
  CubeElement* FindObstacleCube(const CubeRays& rays) const;
  // That cube, chosen again only when the choice may have changed: when the grid changes (a collect, gravity,
  // a return from the tray, a regroup, a shuffle, a new stage), when the screen takes another size, in every
  // frame in which some cube is still on its way, and once the shape or the camera has come to rest somewhere
  // else. While they move, the hint keeps to its cube for as long as that is in sight. A cube that has left
  // its cell or lost its obstacle, or was in sight and takes no taps now, is never followed.
  std::optional<Vec3> TooltipTarget();
  bool StillFollows() const;
  // Lights the free cubes beside the obstacle.
  void DoHintStage();

  SuggestedCubes _neighbourCubes;
  Handle<CubeElement> _followed;
  // When it was chosen: a finger could reach it, and the middle of one of its faces was in sight.
  bool _followedInSight = false, _followedSeen = false;
  std::optional<Vec3> _followedAt;
  // Empty while cubes move.
  std::optional<View> _chosenFor;
  // The view when last asked, and before the frame of that.
  View _seen, _seenBefore;
  std::int64_t _seenInFrame = -1;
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
