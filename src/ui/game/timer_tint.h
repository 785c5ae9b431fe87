// Colours the time label, which the frost and the red alarm both want to do, often at once.
#pragma once

#include "core/namespaces.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace Vaskel {

class TimerTint : public Component {
 public:
  explicit TimerTint(Label& label) : _label(label) {}

  // The label's own colour, to which every flash returns.
  Color GetColor() const { return _color; }
  void SetColor(Color color) {
    _color = color;
    Paint(_alarm);
  }

  // To red and back, each way one play. It replaces the flash before.
  void Flash(int plays) {
    StopFlash();
    _flash = TweenFloat(*this, 0, 1, kFlashTime, [this](float alarm) { Paint(alarm); });
    _flash.SetLoops(plays, LoopType::Yoyo);
  }
  void StopFlash() {
    _flash.Kill();
    Paint(0);
  }

 private:
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Seconds kFlashTime = 0.5s;

  void Paint(float alarm) {
    _alarm = alarm;
    _label.SetColor(Lerp(_color, kRed, alarm));
  }

  Label& _label;
  Color _color = kWhite;
  float _alarm = 0;
  Tween _flash;
};

}  // namespace Vaskel
