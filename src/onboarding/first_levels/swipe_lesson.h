// Teaches how to turn the shape.
#pragma once

#include "engine/tween/tween.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStep2_0Swipe : public OnboardingStep {
 public:
  std::string Key() const override { return "OnboardingStep2_0Swipe"; }
  int AtLevelIndex() const override { return 0; }
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
  // Abandon calls this, and Complete goes through Abandon, so the swipe indicator goes either way.
  void GiveBack() override;
  void OnAnimationSwipeStart();
  void OnRotationMade();
  Task<> OnFingerUp();

  // Kept so that the next nudge can wind this one back.
  Tween _nudge;
};

}  // namespace Vaskel
