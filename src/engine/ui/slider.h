// A value from 0 to 1 shown as a filled length, which a finger can drag while it is interactable.
#pragma once

#include "engine/ui/selectable.h"

namespace pluck {

class Slider : public Selectable {
 public:
  float Value() const { return _value; }
  void SetValue(float value);

  // `fill` is stretched over that much of its parent's width; `knob` stands at its end.
  void SetParts(Node* fill, Node* knob = nullptr);

  Signal<float> OnValueChanged;

 protected:
  void OnHold(const Finger& finger, bool inside) override;
  void OnRelease(const Finger& finger, bool tapped) override;

 private:
  void Follow(const Finger& finger);
  void PlaceParts() const;

  float _value = 0;
  Handle<Node> _fill, _knob;
};

}  // namespace pluck
