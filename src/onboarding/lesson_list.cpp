/*
 * Creates the lessons and sorts them into three lists by how they are started. The order within
 * Sequence matters, because the manager takes the first lesson there that isn't done and holds
 * back those behind it until it is. That is why the lesson that claims a power-up stands before
 * the one that taps it. Detached lessons are gone through on the manager's updates and don't wait
 * for one another, while Custom ones are left to whoever starts them.
 */
#include "onboarding/lesson_list.h"

#include "onboarding/detached/glow_lesson.h"
#include "onboarding/detached/grace_lesson.h"
#include "onboarding/detached/obstacle_lessons.h"
#include "onboarding/detached/swipe_reminder_lesson.h"
#include "onboarding/first_levels/explain_tray_lesson.h"
#include "onboarding/first_levels/level_end_lessons.h"
#include "onboarding/first_levels/match_all_lessons.h"
#include "onboarding/first_levels/swipe_lesson.h"
#include "onboarding/first_levels/tap_three_lesson.h"
#include "onboarding/unlocks/booster_lessons.h"
#include "onboarding/unlocks/daily_puzzle_lessons.h"
#include "onboarding/unlocks/dice_lesson.h"
#include "onboarding/unlocks/power_up_claim_lessons.h"
#include "onboarding/unlocks/power_up_tap_lessons.h"
#include "onboarding/unlocks/win_streak_lesson.h"

namespace Vaskel {
namespace {

// Keeps the order of the template arguments, since a fold over the comma works from left to right:
// Make<A, B>() puts A at index 0 and B at 1.
template <class... Lessons>
LessonList::Steps Make() {
  // Filled one by one, because an initializer list would have to copy its elements and a
  // unique_ptr can't be copied.
  LessonList::Steps steps;
  (steps.push_back(std::make_unique<Lessons>()), ...);
  return steps;
}

}  // namespace

// clang-format off
LessonList::LessonList()
    : Sequence(Make<OnboardingStep1_1TapThree,
                    OnboardingStep1_2MatchAll,
                    OnboardingStep1b_1MatchAllAndSwipe,
                    OnboardingStep2_0Swipe,
                    OnboardingStep2_2MatchAll,
                    OnboardingStep3_3MatchAll,
                    OnboardingStep3_4LevelWin,
                    OnboardingStep4_1LevelWin,
                    OnboardingStep5_1ExplainTray,
                    OnboardingStep5_3LevelWin,
                    OnboardingStep6_1MagnetPUClaim,
                    OnboardingStep6_2TapMagnet,
                    OnboardingStep8_1UndoClaim,
                    OnboardingStep8_2TapUndo,
                    OnboardingStep12_1ShuffleClaim,
                    OnboardingStep12_2TapShuffle,
                    OnboardingStep16_1ExtraSlotClaim,
                    OnboardingStep17_1FreezeClaim,
                    OnboardingStep17_2TapFreezeTime,
                    OnboardingStep19_1LightningBoosterClaim,
                    OnboardingStep22_1ExtraTimeClaim,
                    OnboardingStep23_1WinStreakStart,
                    OnboardingStep26_1TryDailyPuzzle,
                    OnboardingStep29_1ThrowDice>()),
      Detached(Make<OnboardingStepGlow,
                    OnboardingStepDoDailyPuzzle,
                    OnboardingStep16_1LearnChain,
                    OnboardingStep59Plus_1LearnIce,
                    OnboardingStep33_1LearnSticky,
                    OnboardingStepSwipeReminder>()),
      Custom(Make<OnboardingStepGrace>()) {}
// clang-format on

std::vector<std::string> LessonList::Keys() const {
  // The keys come from the steps themselves, in the order Sequence, Detached, Custom, so a lesson
  // added to a list is covered here without further work.
  std::vector<std::string> keys;
  for (const Steps* steps : All()) {
    for (const auto& step : *steps) keys.push_back(step->Key());
  }
  return keys;
}

}  // namespace Vaskel
