/*
 * Rewrites a label when an event's remaining whole seconds change, and signals once when the event
 * closes.
 */
#include "features/road/widgets/road_countdown.h"

#include <utility>

#include "core/tools/extentions.h"
#include "engine/ui/label.h"
#include "features/road/road_config.h"

namespace Vaskel {

void RoadCountdown::Follow(const RoadEventConfig* event) {
  _cachedActiveEvent = event;
  if (event) ShowTimeLeft();
}

void RoadCountdown::OnUpdate() {
  if (!_cachedActiveEvent) return;
  ShowTimeLeft();
  if (_cachedActiveEvent->IsAvailable()) return;
  // Cleared before the signal, so that a listener may call Follow with another event and keep it.
  _cachedActiveEvent = nullptr;
  OnEnded.Invoke();
}

void RoadCountdown::ShowTimeLeft() {
  const auto left = std::chrono::floor<std::chrono::seconds>(_cachedActiveEvent->GetTimeLeft());
  // 59.9 s and 59.2 s both floor to 59, so the text is set once. The empty optional differs from
  // any time, which makes the first call write.
  if (std::exchange(_shown, left) != left) _timerText.SetText(Extentions::FormatTime(left, true));
}

}  // namespace Vaskel
