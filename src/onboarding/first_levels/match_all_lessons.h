// The lessons that ask the player to clear the board.
#pragma once

#include "onboarding/closest_set.h"
#include "onboarding/onboarding_step.h"

namespace Vaskel {

// Reports its first matches, each under a number of its own.
class MatchCountingStep : public OnboardingStep {
 public:
  bool CanStart() const override { return IsPlaying(); }

 protected:
  void ReportMatches(std::vector<std::string_view> numbers);
};

// For one stage, with the hand on whichever set is glowing.
class OnboardingStep1_2MatchAll : public MatchCountingStep {
 public:
  std::string Key() const override { return "OnboardingStep1_2MatchAll"; }
  int AtLevelIndex() const override { return 0; }
  void Update(Seconds dt) override;

 protected:
  Task<> ActivateLater() override;
  virtual bool ShowCelebration() const { return false; }
  virtual void TrackOnActivate() const { Report("05", "prompt_2"); }
  virtual std::vector<std::string_view> MatchNumbers() const { return {"06", "07", "8"}; }
  // Until the glow's next look at the board.
  void DropSuggestion();

 private:
  static constexpr int kKeepSuggestingUntilCubesLeft = 2;

  Task<> OnStageCleared();

  // What the hand is on.
  Suggestion _suggestion;
  // The last set that was sought, while none of it can be tapped.
  Suggestion _sought;
};

// The same, while the swipe indicator invites a first turn of the shape.
class OnboardingStep1a_1MatchAllAndSwipe : public OnboardingStep1_2MatchAll {
 public:
  std::string Key() const override { return "OnboardingStep1a_1MatchAllAndSwipe"; }

 protected:
  Task<> ActivateLater() override;
  void GiveBack() override;
};

class OnboardingStep1b_1MatchAllAndSwipe : public OnboardingStep1a_1MatchAllAndSwipe {
 public:
  std::string Key() const override { return "OnboardingStep1b_1MatchAllAndSwipe"; }
  bool CanStart() const override;

 private:
  bool ShowCelebration() const override { return true; }
  void TrackOnActivate() const override { Report("9", "prompt_1"); }
  std::vector<std::string_view> MatchNumbers() const override { return {"12", "13", "14", "15"}; }
};

// Its text goes after a few seconds.
class OnboardingStep2_2MatchAll : public OnboardingStep1_2MatchAll {
 public:
  std::string Key() const override { return "OnboardingStep2_2MatchAll"; }
  int AtLevelIndex() const override { return 1; }

 private:
  Task<> ActivateLater() override;
  bool ShowCelebration() const override { return true; }
  void TrackOnActivate() const override {}
  std::vector<std::string_view> MatchNumbers() const override { return {"04", "05", "06"}; }
};

// For a whole level, without a hand.
class OnboardingStep3_3MatchAll : public MatchCountingStep {
 public:
  std::string Key() const override { return "OnboardingStep3_3MatchAll"; }
  int AtLevelIndex() const override { return 2; }

 private:
  Task<> ActivateLater() override;
};

}  // namespace Vaskel
