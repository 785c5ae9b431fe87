// A widget that a tap switches on and off.
#pragma once

#include "engine/ui/selectable.h"

namespace pluck {

// Keeps at most one of the toggles below its node on, and doesn't let a tap switch that one off.
class ToggleGroup : public Component {};

class Toggle : public Selectable {
 public:
  bool IsOn() const { return _on; }
  void SetOn(bool on) { Switch(on, true); }
  // The look follows, but OnValueChanged isn't raised.
  void SetOnWithoutNotify(bool on) { Switch(on, false); }
  void Submit() override;

  Signal<bool> OnValueChanged;
  // For the widget's look.
  Signal<bool> OnShownChanged;

 private:
  void Switch(bool on, bool notify);

  bool _on = false;
};

}  // namespace pluck
