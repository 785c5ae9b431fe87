// Every lesson of the game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "onboarding/onboarding_step.h"

namespace Vaskel {

// Making one needs no running game.
struct LessonList {
  using Steps = std::vector<std::unique_ptr<OnboardingStep>>;

  LessonList();

  std::array<const Steps*, 3> All() const { return {&Sequence, &Detached, &Custom}; }
  // Of their saved records.
  std::vector<std::string> Keys() const;

  // One at a time, in this order.
  Steps Sequence;
  // Beside the sequence, each whenever it can start.
  Steps Detached;
  // Started from outside.
  Steps Custom;
};

}  // namespace Vaskel
