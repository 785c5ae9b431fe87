/*
 * Floors the time left to whole seconds at each update and rewrites the label only when that
 * number changes: 9.8 and 9.1 seconds both count as 9.
 */
#include "economy/shop/offers/duration_timer_displayer.h"

#include <utility>

#include "core/tools/extentions.h"
#include "engine/ui/label.h"

namespace Vaskel {

void DurationTimerDisplayer::Init(const EventDuration& duration) {
  _duration = duration;
  OnUpdate();
}

void DurationTimerDisplayer::OnUpdate() {
  if (!_duration) return;
  const auto left = std::chrono::floor<std::chrono::seconds>(_duration->GetTimeLeft().Left);
  if (std::exchange(_shown, left) != left) _timerText->SetText(Extentions::FormatTime(left, true));
}

}  // namespace Vaskel
