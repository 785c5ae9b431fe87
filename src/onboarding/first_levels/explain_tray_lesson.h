// While this lesson is due, the level's start shows the tray's explanation. It shows nothing itself.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStep5_1ExplainTray : public OnboardingStep {
 public:
  std::string Key() const override { return "OnboardingStep5_1ExplainTray"; }
  int AtLevelIndex() const override { return 4; }
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
};

}  // namespace Vaskel
