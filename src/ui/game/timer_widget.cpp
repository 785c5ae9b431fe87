/*
 * Draws the time left as a bar with stars on it, and puts a freeze bar with a countdown in the
 * stars' place while a freeze is shown. In active play each frame first ticks the TimeSystem and
 * then reads the progress back, so the bars and the stars show the same moment. Events of the
 * TimeSystem start and stop the red flash on the shared tint and switch the freeze panel, and the
 * preparation of StartingReset puts all of it back for the next level.
 */
#include "ui/game/timer_widget.h"

#include <string>

#include "board/timer/time_system.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/rewards/level_rewards.h"
#include "ui/game/stars_timer_slider.h"
#include "ui/game/timer_tint.h"
#include "ui/kit/readouts.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

// Red and back, twice.
constexpr int kWarningPlays = 4;

}  // namespace

void TimerWidget::OnBuild() {
  _slider = &kit::Bar(*this, Fill());
  ThemeSprite(_slider->Track(), ThemeKey::difficulty_bar_track);
  ThemeSprite(_slider->Filling(), ThemeKey::difficulty_bar_yellow);
  _starsTimerSlider =
      &GetNode().AddChild<StarsTimerSlider>("Stars", Fill({.Left = 14, .Top = -6, .Right = 4}));

  _freezePanel = &kit::Group(*this, "FreezePanel");
  _freezeSlider = &kit::Bar(*_freezePanel, Fill(), kit::Blue);
  _freezeRemainingSeconds =
      &kit::Text(*_freezePanel, Centered({0, 2}, {200, 70}), kit::Style::Number.Sized(48));
  kit::Picture(*_freezePanel, At(Anchor::Left, {14, 0}, {80, 80}), "icons/freeze");
  _freezePanel->SetActive(false);
}

void TimerWidget::OnStart() {
  _timeSystem = &Get<TimeSystem>();
  _stateMachine = &Get<StateMachine>();
  _stateMachine->StartingReset.SubscribePrepare(this, &TimerWidget::OnStarting_PREPARE);
  _timeSystem->OnTimeEnding.Subscribe(this, &TimerWidget::OnTimeEnding);
  _timeSystem->OnTimeWarning.Subscribe(this, &TimerWidget::OnTimeWarning);
  _timeSystem->OnFreezeVisualStarted.Subscribe(this, &TimerWidget::OnFreezeVisualStarted);
  _timeSystem->OnFreezeVisualEnded.Subscribe(this, &TimerWidget::OnFreezeVisualEnded);
  // It is the first level's set-up that brings the view to life, so that one has been missed.
  OnStarting_PREPARE();
}

void TimerWidget::OnUpdate() {
  if (!_stateMachine->IsIn(_stateMachine->ActivePlay)) return;
  _timeSystem->Tick();
  _slider->SetValue(_timeSystem->GetLeftProgressPercent());
  if (const auto freeze = _timeSystem->GetFreezeProgressPercent()) {
    _freezeSlider->SetValue(freeze->Percent);
    _freezeRemainingSeconds->SetText(std::to_string(freeze->RemainingSeconds));
  }
  // The stars are compared with the bar's own value: one with a threshold of 0.4 goes out once the
  // bar falls below 0.4.
  _starsTimerSlider->RefreshVisuals(_slider->Value());
}

void TimerWidget::OnStarting_PREPARE() {
  _slider->SetValue(0);
  _timeSystem->SetupForLevelStarting(GameModeLayer::Get().GetCurrentLevelData().Level.Duration);
  // Forced, since a flash left from the level before must stop whatever the time system answers.
  CheckTimeEndingIndicator(true);
  const auto thresholds = Get<GameConfiguration>().LevelRewardsConfig->GetStarsUpToPercentages();
  // The first star's threshold is 0, so it stays lit down to the end of the time.
  _starsTimerSlider->Setup(0, thresholds.Star1, thresholds.Star2, 1);
  // Clears a freeze that was still on show when the last level was left.
  OnFreezeVisualEnded();
}

void TimerWidget::OnTimeWarning() {
  _timerTint.Flash(kWarningPlays);
}

void TimerWidget::OnTimeEnding(bool activated) {
  // The endless flash has no end of its own, so the event's second call, with false, has to stop
  // it.
  activated ? _timerTint.Flash(kLoopForever) : CheckTimeEndingIndicator(false);
}

void TimerWidget::CheckTimeEndingIndicator(bool force) {
  if (force || !Get<TimeSystem>().IsTimeEnding()) _timerTint.StopFlash();
}

void TimerWidget::OnFreezeVisualStarted() {
  _freezePanel->SetActive(true);
  // Full at once, so that the last freeze's value isn't seen before the next update.
  _freezeSlider->SetValue(1);
  _starsTimerSlider->GetNode().SetActive(false);
}

void TimerWidget::OnFreezeVisualEnded() {
  _freezePanel->SetActive(false);
  _starsTimerSlider->GetNode().SetActive(true);
}

}  // namespace Vaskel
