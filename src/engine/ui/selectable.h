// Base of the widgets that a player operates, and the one of them that is selected.
#pragma once

#include "engine/ui/touch_area.h"

namespace pluck {

class Selectable : public TouchArea {
 public:
  // A widget that is narrower or lower than this still answers over this many units.
  static constexpr float kLeastTouchSize = 120;

  static Selectable* Selected();
  static void Select(Selectable* widget);

  // By its own switch and those of the groups above it.
  bool IsInteractable() const { return _interactable && GroupsAllowInteraction(); }
  void SetInteractable(bool interactable);
  // Acts as a tap on it would, if it is active and interactable.
  virtual void Submit() {}

  // For the widget's look. The second follows only the widget's own switch.
  Signal<bool> OnPressedChanged, OnInteractableChanged;

 protected:
  bool Contains(Vec2 local) const override;
  bool Answers() const override { return IsActiveAndEnabled() && IsInteractable(); }
  void OnPress(const Finger& finger) override;
  void OnHold(const Finger& finger, bool inside) override;
  void OnRelease(const Finger& finger, bool tapped) override;

 private:
  void SetPressed(bool pressed);

  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace pluck
