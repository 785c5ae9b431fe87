// The very first lesson: it opens level 1, and leads the player through one match.
#pragma once

#include "onboarding/closest_set.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStep1_1TapThree : public OnboardingStep {
 public:
  std::string Key() const override { return "OnboardingStep1_1TapThree"; }
  bool PreventStateChange() const override { return true; }
  int AtLevelIndex() const override { return 0; }
  bool CanStart() const override { return true; }
  void Update(Seconds dt) override;

 private:
  Task<> ActivateLater() override;
  Task<> GoDirectlyToGamePlay();
  void OnCubeCollected(const CubeElement& cube);
  void OnMatchMade();
  void ShowHandOnNextCube();

  Suggestion _targetCubes;
  // Runs while the hand is away.
  std::optional<Seconds> _delayToShowNextCube;
};

}  // namespace Vaskel
