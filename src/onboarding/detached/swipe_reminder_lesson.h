// For a few levels, shows the swipe indicator on each stage until the player has turned the shape.
#pragma once

#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStepSwipeReminder : public OnboardingStep {
 public:
  static constexpr int FIRST_LEVEL_INDEX = 2;
  static constexpr int LAST_LEVEL_INDEX = 6;

  std::string Key() const override { return "step_swipe_reminder"; }
  // Its record is never read.
  bool Done() const override { return LevelIndex() > LAST_LEVEL_INDEX; }
  bool CanStart() const override { return LevelIndex() >= FIRST_LEVEL_INDEX && IsPlaying(); }

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
};

}  // namespace Vaskel
