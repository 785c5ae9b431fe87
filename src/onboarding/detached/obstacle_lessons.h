// Explain each obstacle on the first stage that has it, until the player touches the board.
#pragma once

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

 protected:
  virtual const std::string& TooltipMessage() const;
  virtual const ObstacleBehaviour& Obstacle() const;
  virtual bool IsIn(const LevelStageConfiguration& stage) const;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
  // The frontmost cube with the obstacle, of those in sight if any is. Null when none has it.
  CubeElement* FindObstacleCube() const;
  std::optional<Vec3> TooltipTarget() const;
  // Lights the free cubes beside the obstacle.
  void DoHintStage();

  SuggestedCubes _neighbourCubes;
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
