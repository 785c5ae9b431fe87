// Owns the lessons and decides which of them runs.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "onboarding/lesson_list.h"
#include "onboarding/overlay/position_getter.h"

namespace Vaskel {

class LessonOverlay;

// A service. Its node fills a canvas that lies between the board and the screens.
class OnboardingManager : public Component {
 public:
  explicit OnboardingManager(LessonOverlay& overlay) : _overlay(overlay) {}

  // Starts the first unfinished lesson of the sequence, or keeps it pending until it can start. True when
  // that lesson takes over the start-up.
  bool TryActivateNextStep();
  void OnStepCompleted() { TryActivateNextStep(); }

  // The first lesson that is a T, or null.
  template <class T>
  T* GetStep() const {
    for (const LessonList::Steps* steps : _lessons.All()) {
      for (const auto& step : *steps) {
        if (auto* found = dynamic_cast<T*>(step.get())) return found;
      }
    }
    return nullptr;
  }

  // While it isn't visible no lesson starts or is updated. Their flows go on.
  void Pause(bool isVisible);
  // Hides the overlay, and leaves the lessons as they are.
  void Reset();

  void ShowSwipeIndicator(bool show, bool atTop);
  // At the title's place in the game view.
  void ShowPassingHint(const std::string& text, Seconds time);
  LessonOverlay& Overlay() const { return _overlay; }

  // Where a tooltip without a target stands.
  Vec3 TitlePosition() const { return _titlePivot->Position(); }
  PositionGetter AtTitle() const { return Following(*_titlePivot); }
  Vec3 TopPosition() const { return _topPivot->Position(); }
  Vec3 LowPosition() const { return _lowPivot->Position(); }

  Node* SwipeIndicator = nullptr;

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnUpdate() override;
  void DropOutdatedSteps();
  OnboardingStep* FirstUnfinishedStep() const;
  void UpdateDetached(OnboardingStep& step);

  LessonOverlay& _overlay;
  Node *_titlePivot = nullptr, *_topPivot = nullptr, *_lowPivot = nullptr;
  const LessonList _lessons;
  // At most one of these is set.
  OnboardingStep* _currentStep = nullptr;
  OnboardingStep* _pendingStep = nullptr;
  Tween _passingHintEnd;
};

}  // namespace Vaskel
