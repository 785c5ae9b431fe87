// The time bar. It also drives the timer, so time passes exactly while it is shown and the level is played.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace pluck {
class Label;
}

namespace Vaskel {

namespace kit {
class BarWidget;
}

class StarsTimerSlider;
class StateMachine;
class TimerTint;
class TimeSystem;

class TimerWidget : public Component {
 public:
  explicit TimerWidget(TimerTint& timerTint) : _timerTint(timerTint) {}

  // Ends the red flash, unless the time is still running out.
  void CheckTimeEndingIndicator(bool force);

 private:
  void OnBuild() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnStarting_PREPARE();
  void OnTimeWarning();
  void OnTimeEnding(bool activated);
  void OnFreezeVisualStarted();
  void OnFreezeVisualEnded();

  // Flashes the time label, which the game view holds, red.
  TimerTint& _timerTint;
  kit::BarWidget* _slider = nullptr;
  StarsTimerSlider* _starsTimerSlider = nullptr;
  Node* _freezePanel = nullptr;
  kit::BarWidget* _freezeSlider = nullptr;
  Label* _freezeRemainingSeconds = nullptr;
  TimeSystem* _timeSystem = nullptr;
  StateMachine* _stateMachine = nullptr;
};

}  // namespace Vaskel
