/*
 * Drives the lessons from the update loop. A lesson of the sequence is first pending, with its
 * triggers registered, then current, and is dropped once it is done or its run has ended; the next
 * unfinished one then gets its turn. Detached lessons go through the same stages on their own,
 * without the pending one.
 */
#include "onboarding/onboarding_manager.h"

#include <utility>

#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "engine/tween/tweens.h"
#include "onboarding/lesson_overlay.h"
#include "ui/game/view_game.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void OnboardingManager::OnCreate() {
  GameServiceLocator::Register(*this);
}

bool OnboardingManager::TryActivateNextStep() {
  DropOutdatedSteps();
  if (_currentStep) return false;

  OnboardingStep* next = _pendingStep ? _pendingStep : FirstUnfinishedStep();
  if (!next) return false;
  if (next->CanStart()) {
    // The triggers were registered only if the lesson had been pending, so they are removed only
    // then.
    if (std::exchange(_pendingStep, nullptr)) next->RemoveTriggers();
    // Set before the activation, because a lesson that completes at once comes back into this
    // method and must be found here to be dropped.
    _currentStep = next;
    return next->Activate();
  }
  // Repeated calls find the lesson already pending and don't register its triggers twice.
  if (!std::exchange(_pendingStep, next)) {
    DebugLog::MagentaText("Tutorial pending: " + next->Key());
    next->RegisterTriggers();
  }
  return false;
}

// A lesson whose level has passed would otherwise hold back all the later ones.
void OnboardingManager::DropOutdatedSteps() {
  // A lesson that was abandoned without being done comes up again as the first unfinished one.
  if (_currentStep && (_currentStep->Done() || !_currentStep->InProgress()))
    std::exchange(_currentStep, nullptr)->Abandon();
  if (_pendingStep && _pendingStep->Done()) std::exchange(_pendingStep, nullptr)->RemoveTriggers();
}

OnboardingStep* OnboardingManager::FirstUnfinishedStep() const {
  for (const auto& step : _lessons.Sequence) {
    if (!step->Done()) return step.get();
  }
  return nullptr;
}

void OnboardingManager::OnUpdate() {
  if (_currentStep && _currentStep->InProgress()) _currentStep->Update(Time::Delta());
  if (_currentStep || _pendingStep) TryActivateNextStep();
  for (const auto& step : _lessons.Detached) UpdateDetached(*step);
  // The indicator's upper place is the title's too.
  _topPivot->SetActive(!Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled());
}

void OnboardingManager::UpdateDetached(OnboardingStep& step) {
  if (step.Done()) {
    // Covers a lesson whose level passed while it ran. Abandon does nothing if it isn't running.
    step.Abandon();
  } else if (step.InProgress()) {
    step.Update(Time::Delta());
  } else if (step.CanStart()) {
    step.Activate();
    DebugLog::MagentaText("DETACHED Tutorial activated: " + step.Key());
  }
}

void OnboardingManager::Pause(bool isVisible) {
  GetNode().SetActive(isVisible);
  // At once, since the screen may be about to use the overlay itself.
  if (!isVisible) _overlay.FollowTopScreen();
}

void OnboardingManager::Reset() {
  _overlay.HideAll();
}

void OnboardingManager::ShowSwipeIndicator(bool show, bool atTop) {
  SwipeIndicator->SetParent(atTop ? *_topPivot : *_lowPivot, Keep::Local);
  SwipeIndicator->SetActive(show);
}

void OnboardingManager::ShowPassingHint(const std::string& text, Seconds time) {
  _overlay.ShowHint(*this, UIManager::GetScreen<ViewGame>(), {.Text = text, .At = AtTitle()});
  // Otherwise the earlier call would take the new hint away too soon: with two hints of 3 seconds,
  // the second shown after 2, it would go after 1.
  _passingHintEnd.Kill();
  _passingHintEnd = DelayedCall(*this, time, [this] { _overlay.Hide(*this); });
}

}  // namespace Vaskel
