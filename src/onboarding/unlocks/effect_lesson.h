// Base of the lessons about one power-up or booster, which belong to the level that unlocks it.
#pragma once

#include "economy/effects/game_effect.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

class EffectLesson : public OnboardingStep {
 public:
  int AtLevelIndex() const override { return Effect().UnlocksAtLevelIndex(); }

 protected:
  explicit EffectLesson(std::string_view effectId) : _effectId(effectId) {}

  // Throws std::out_of_range when the content has none with the id.
  const GameEffectSO& Effect() const;

 private:
  std::string_view _effectId;
};

}  // namespace Vaskel
