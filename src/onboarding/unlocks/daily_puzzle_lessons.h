// Lead from the home view to the daily puzzles, and from their calendar into the first one.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

// The play button is hidden until the player has opened something else.
class OnboardingStep26_1TryDailyPuzzle : public OnboardingStep {
 public:
  std::string Key() const override { return "OnboardingStep26_1TryDailyPuzzle"; }
  int AtLevelIndex() const override;
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
};

// Detached. The calendar's days take no presses while it is in progress.
class OnboardingStepDoDailyPuzzle : public OnboardingStep {
 public:
  std::string Key() const override { return "ONBOARDING_DO_DAILY_PUZZLE"; }
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
};

}  // namespace Vaskel
