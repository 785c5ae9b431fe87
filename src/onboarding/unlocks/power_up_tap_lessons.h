// Have the player try a new power-up: everything but its button is blocked until that is pressed.
#pragma once

#include "onboarding/unlocks/effect_lesson.h"

namespace Vaskel {

class GameEffectButton;

class PowerUpTapLesson : public EffectLesson {
 public:
  bool CanStart() const override { return IsPlaying() && IsAtItsLevel(); }

 protected:
  // With two terms. Without a praise, the lesson ends at the press.
  PowerUpTapLesson(std::string_view powerUpId, std::string_view instructions, std::string_view praise)
      : EffectLesson(powerUpId), _instructions(instructions), _praise(praise) {}

  Task<> ActivateLater() override;
  void Explain();
  GameEffectButton& PowerUpButton() const;
  // What its explanation leaves in sight: the tray, where a power-up's work shows.
  virtual std::vector<Handle<const Node>> SpokenOf() const;

 private:
  Task<> OnBoosterPressed();

  std::string_view _instructions, _praise;
};

class OnboardingStep6_2TapMagnet : public PowerUpTapLesson {
 public:
  std::string Key() const override { return "OnboardingStep6_2TapMagnet"; }
  OnboardingStep6_2TapMagnet();
};

// It collects a cube first, so that there is something to undo.
class OnboardingStep8_2TapUndo : public PowerUpTapLesson {
 public:
  std::string Key() const override { return "OnboardingStep8_2TapUndo"; }
  OnboardingStep8_2TapUndo();

 private:
  Task<> ActivateLater() override;
  Task<> OnCubeCollected();
};

class OnboardingStep12_2TapShuffle : public PowerUpTapLesson {
 public:
  std::string Key() const override { return "OnboardingStep12_2TapShuffle"; }
  OnboardingStep12_2TapShuffle();
};

// It lets the clock run for a moment first, so that there is something to stop.
class OnboardingStep17_2TapFreezeTime : public PowerUpTapLesson {
 public:
  std::string Key() const override { return "OnboardingStep17_2TapFreezeTime"; }
  static constexpr Seconds IDLE_DURATION = 1s;

  OnboardingStep17_2TapFreezeTime();

  void Update(Seconds dt) override;

 private:
  Task<> ActivateLater() override;
  void GiveBack() override;
  // And the clock that it stops.
  std::vector<Handle<const Node>> SpokenOf() const override;

  Seconds _idleTimeRemained{};
  // Until the explanation is shown.
  Handle<GameEffectButton> _lockedButton;
};

}  // namespace Vaskel
