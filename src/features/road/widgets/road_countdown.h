// Keeps the label on its node on the time that a road event has left.
#pragma once

#include <chrono>
#include <optional>

#include "core/namespaces.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace pluck {
class Label;
}

namespace Vaskel {

struct RoadEventConfig;

class RoadCountdown : public Component {
 public:
  explicit RoadCountdown(Label& timerText) : _timerText(timerText) {}

  // Null leaves the text as it is.
  void Follow(const RoadEventConfig* event);

  // Once, when the event is found closed. The text stays at zero.
  Signal<> OnEnded;

 private:
  void OnUpdate() override;
  void ShowTimeLeft();

  Label& _timerText;
  const RoadEventConfig* _cachedActiveEvent = nullptr;
  std::optional<std::chrono::seconds> _shown;
};

}  // namespace Vaskel
