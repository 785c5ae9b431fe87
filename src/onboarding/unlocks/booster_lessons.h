// Have the player choose a new booster in the offer before its first level, and then start that level.
#pragma once

#include "onboarding/unlocks/effect_lesson.h"

namespace Vaskel {

class BoosterButton;

class OnboardingStep19_1LightningBoosterClaim : public EffectLesson {
 public:
  std::string Key() const override { return "OnboardingStep19_1LightningBoosterClaim"; }
  explicit OnboardingStep19_1LightningBoosterClaim(std::string_view boosterId = BoosterIds::lightning)
      : EffectLesson(boosterId) {}

  bool CanStart() const override;

 protected:
  virtual const std::string& GetInstructions() const;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
  // Null while the offer has none.
  BoosterButton* GetForBoosterButton() const;
  void NewBoosterActivated();

  bool _isChosen = false;
  // So that the choice isn't taken back.
  Handle<BoosterButton> _lockedButton;
};

class OnboardingStep22_1ExtraTimeClaim : public OnboardingStep19_1LightningBoosterClaim {
 public:
  std::string Key() const override { return "OnboardingStep22_1ExtraTimeClaim"; }
  OnboardingStep22_1ExtraTimeClaim() : OnboardingStep19_1LightningBoosterClaim(BoosterIds::extra_time) {}

 private:
  const std::string& GetInstructions() const override;
};

}  // namespace Vaskel
