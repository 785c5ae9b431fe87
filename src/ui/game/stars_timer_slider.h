// The three stars along the time bar, each lit for as long as the time left is worth it.
#pragma once

#include <array>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Vaskel {

class TimerStarStep : public Component {
 public:
  void Switch(bool isOn);
  bool IsOn() const { return _cachedState; }

  // Its place, as a fraction of the bar.
  float CurrentPercent = 0;

 private:
  void OnBuild() override;

  Node* _startFill = nullptr;
  bool _cachedState = true;
};

// Its node covers the length over which the bar fills.
class StarsTimerSlider : public Component {
 public:
  void Setup(float star0from, float star1from, float star2from, float timePercent);
  void Reposition();
  void RefreshVisuals(float timerPercent);

 private:
  void OnBuild() override;

  std::array<TimerStarStep*, 3> _stars{};
};

}  // namespace Vaskel
