// On the first levels, lights the cubes to tap next whenever the player hesitates.
#pragma once

#include "onboarding/closest_set.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

class OnboardingStepGlow : public OnboardingStep {
 public:
  static constexpr Seconds IDLE_DURATION = 2s;
  static constexpr int LAST_LEVEL_INDEX = 3;
  static constexpr int LAST_LEVEL = LAST_LEVEL_INDEX;

  std::string Key() const override { return "step_glow"; }
  // Its record is never read.
  bool Done() const override { return LevelIndex() > LAST_LEVEL_INDEX; }
  bool CanStart() const override;
  void Update(Seconds dt) override;

  bool GlowActive() const { return _glowActive; }
  const SuggestedCubes& GlowingCubes() const { return _glowingCubes; }

 private:
  Task<> ActivateLater() override;
  void GiveBack() override { HideGlow(); }
  void OnLevelStart();
  void OnCubeCollected(const CubeElement& cube);
  void HideGlow();

  Seconds _idleTimeRemained{};
  SuggestedCubes _glowingCubes;
  bool _glowActive = false;
};

}  // namespace Vaskel
