// Keeps a label on the time that is left of a calendar window.
#pragma once

#include <chrono>
#include <optional>

#include "core/time/event_duration.h"
#include "engine/scene/component.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class DurationTimerDisplayer : public Component {
 public:
  explicit DurationTimerDisplayer(Label& timerText) : _timerText(&timerText) {}

  void Init(const EventDuration& duration);

 private:
  void OnUpdate() override;

  Label* _timerText;
  std::optional<EventDuration> _duration;
  std::optional<std::chrono::seconds> _shown;
};

}  // namespace Vaskel
