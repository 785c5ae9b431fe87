// Base of the widgets that a player operates, and the one of them that is selected.
#pragma once

#include "engine/ui/touch_area.h"

namespace pluck {

class Selectable : public TouchArea {
 public:
  static Selectable* Selected();
  static void Select(Selectable* widget);

  // By its own switch and those of the groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  // Acts as a tap on it would, if it is active and interactable.
  virtual void Submit();

  // For the widget's look.
  Signal<bool> OnPressedChanged, OnInteractableChanged;
};

}  // namespace pluck
