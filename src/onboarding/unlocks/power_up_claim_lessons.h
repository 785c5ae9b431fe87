// Point at the claim button on the card of a new power-up.
#pragma once

#include "onboarding/unlocks/effect_lesson.h"

namespace Vaskel {

class OnboardingStep6_1MagnetPUClaim : public EffectLesson {
 public:
  explicit OnboardingStep6_1MagnetPUClaim(std::string_view powerUpId = PowerUpsIds::magnet)
      : EffectLesson(powerUpId) {}

  bool CanStart() const override { return IsAtItsLevel(); }

 protected:
  Task<> ActivateLater() override;
};

class OnboardingStep8_1UndoClaim : public OnboardingStep6_1MagnetPUClaim {
 public:
  OnboardingStep8_1UndoClaim() : OnboardingStep6_1MagnetPUClaim(PowerUpsIds::undo) {}
};

class OnboardingStep12_1ShuffleClaim : public OnboardingStep6_1MagnetPUClaim {
 public:
  OnboardingStep12_1ShuffleClaim() : OnboardingStep6_1MagnetPUClaim(PowerUpsIds::shuffle) {}
};

// The extra slot has no tap lesson, so it is explained on its card.
class OnboardingStep16_1ExtraSlotClaim : public OnboardingStep6_1MagnetPUClaim {
 public:
  OnboardingStep16_1ExtraSlotClaim() : OnboardingStep6_1MagnetPUClaim(PowerUpsIds::extra_slot) {}

 private:
  Task<> ActivateLater() override;
};

class OnboardingStep17_1FreezeClaim : public OnboardingStep6_1MagnetPUClaim {
 public:
  OnboardingStep17_1FreezeClaim() : OnboardingStep6_1MagnetPUClaim(PowerUpsIds::freeze) {}
};

}  // namespace Vaskel
