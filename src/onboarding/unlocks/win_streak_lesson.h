// Leads from the offer before a level to the win streak's introduction, and through that.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStep23_1WinStreakStart : public OnboardingStep {
 public:
  std::string Key() const override { return "OnboardingStep23_1WinStreakStart"; }
  int AtLevelIndex() const override;
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
};

}  // namespace Vaskel
