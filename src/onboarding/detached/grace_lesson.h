// Once, a full tray is answered with a hand on the undo button instead of the offer to continue.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStepGrace : public OnboardingStep {
 public:
  std::string Key() const override { return "STEP_GRACE"; }
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
  void OnEffectPressed();
};

}  // namespace Vaskel
