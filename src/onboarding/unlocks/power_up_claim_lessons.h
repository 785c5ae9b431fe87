// Point at the claim button on the card of a new power-up.
#pragma once

#include "onboarding/unlocks/effect_lesson.h"

namespace Vaskel {

// Holds the sequence that the claim lessons share, so a subclass needs only an id and a key. The
// id also decides the level, through EffectLesson.
class PowerUpClaimLesson : public EffectLesson {
 public:
  // Doesn't ask whether the card is open; ActivateLater waits for the card's button instead.
  bool CanStart() const override { return IsAtItsLevel(); }

 protected:
  // EffectLesson keeps a view of the id and not a copy, so the text must outlive the lesson.
  explicit PowerUpClaimLesson(std::string_view powerUpId) : EffectLesson(powerUpId) {}

  // Protected and not private, since the extra slot's override calls it before adding its hint.
  Task<> ActivateLater() override;
};

class OnboardingStep6_1MagnetPUClaim : public PowerUpClaimLesson {
 public:
  OnboardingStep6_1MagnetPUClaim() : PowerUpClaimLesson(PowerUpsIds::magnet) {}
  std::string Key() const override { return "OnboardingStep6_1MagnetPUClaim"; }
};

class OnboardingStep8_1UndoClaim : public PowerUpClaimLesson {
 public:
  OnboardingStep8_1UndoClaim() : PowerUpClaimLesson(PowerUpsIds::undo) {}
  std::string Key() const override { return "OnboardingStep8_1UndoClaim"; }
};

class OnboardingStep12_1ShuffleClaim : public PowerUpClaimLesson {
 public:
  OnboardingStep12_1ShuffleClaim() : PowerUpClaimLesson(PowerUpsIds::shuffle) {}
  std::string Key() const override { return "OnboardingStep12_1ShuffleClaim"; }
};

// The extra slot has no tap lesson, so it is explained on its card.
class OnboardingStep16_1ExtraSlotClaim : public PowerUpClaimLesson {
 public:
  OnboardingStep16_1ExtraSlotClaim() : PowerUpClaimLesson(PowerUpsIds::extra_slot) {}
  std::string Key() const override { return "OnboardingStep16_1ExtraSlotClaim"; }

 private:
  Task<> ActivateLater() override;
};

class OnboardingStep17_1FreezeClaim : public PowerUpClaimLesson {
 public:
  OnboardingStep17_1FreezeClaim() : PowerUpClaimLesson(PowerUpsIds::freeze) {}
  std::string Key() const override { return "OnboardingStep17_1FreezeClaim"; }
};

}  // namespace Vaskel
