/*
 * Turns a finger's place along the node's width into a value from 0 to 1, and shows it through the
 * anchors of the fill and the knob.
 */
#include "engine/ui/slider.h"

namespace pluck {

void Slider::SetValue(float value) {
  if (Clamp01(value) == _value) return;
  _value = Clamp01(value);
  PlaceParts();
  OnValueChanged.Invoke(_value);
}

void Slider::SetParts(Node* fill, Node* knob) {
  _fill = fill;
  _knob = knob;
  PlaceParts();
}

// Without the base's handling, the slider stays pressed when the finger leaves it.
void Slider::OnHold(const Finger& finger, bool /*inside*/) {
  Follow(finger);
}

void Slider::OnRelease(const Finger& finger, bool tapped) {
  Selectable::OnRelease(finger, tapped);
  if (tapped) Follow(finger);
}

void Slider::Follow(const Finger& finger) {
  const Rect& track = GetNode().LocalRect();
  // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75.
  if (track.Size().x > 0) SetValue((ToLocal(finger.Position).x - track.Min.x) / track.Size().x);
}

void Slider::PlaceParts() const {
  if (_fill) {
    Placement placement = _fill->GetPlacement();
    placement.AnchorMin.x = 0;
    placement.AnchorMax.x = _value;
    _fill->Place(placement);
  }
  if (_knob) {
    Placement placement = _knob->GetPlacement();
    placement.AnchorMin.x = placement.AnchorMax.x = _value;
    _knob->Place(placement);
  }
}

}  // namespace pluck
