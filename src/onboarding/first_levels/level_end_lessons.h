// Point at the way on from the league's end screen, should an early level show it.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

// The lessons below inherit this one's start condition and flow, and change just the key and the
// level.
class OnboardingStepLevelEOPLeagues : public OnboardingStep {
 public:
  // The lesson's saved record goes by this key, so two lessons that shared one would count as done
  // together.
  std::string Key() const override { return "OnboardingStepLevelEOPLeagues"; }
  // Levels count from zero here: 0 is the first level, and the 4 further down is the fifth.
  int AtLevelIndex() const override { return 0; }
  bool CanStart() const override;

 private:
  Task<> ActivateLater() override;
};

class OnboardingStep3_4LevelWin : public OnboardingStepLevelEOPLeagues {
 public:
  std::string Key() const override { return "OnboardingStep3_4LevelWin"; }
  int AtLevelIndex() const override { return 2; }
};

class OnboardingStep4_1LevelWin : public OnboardingStepLevelEOPLeagues {
 public:
  std::string Key() const override { return "OnboardingStep4_1LevelWin"; }
  int AtLevelIndex() const override { return 3; }
};

class OnboardingStep5_3LevelWin : public OnboardingStepLevelEOPLeagues {
 public:
  std::string Key() const override { return "OnboardingStep5_3LevelWin"; }
  int AtLevelIndex() const override { return 4; }
};

}  // namespace Vaskel
