// Leads from the home view to the lucky die, explains it, and points at the free throw.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStep29_1ThrowDice : public OnboardingStep {
 public:
  std::string Key() const override { return "OnboardingStep29_1ThrowDice"; }
  int AtLevelIndex() const override;
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
  Task<> ShowHandOnButton();
};

}  // namespace Vaskel
