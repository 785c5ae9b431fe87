/*
 * Flips a toggle and, in a group, switches the others off before it announces its own change.
 */
#include "engine/ui/toggle.h"

#include <utility>

namespace pluck {

void Toggle::Submit() {
  // In a group a tap can only ask for on, which Switch ignores if it is on already.
  if (Answers()) SetOn(!_on || GetNode().GetComponentInParent<ToggleGroup>());
}

void Toggle::Switch(bool on, bool notify) {
  if (std::exchange(_on, on) == on) return;
  if (const auto* group = GetNode().GetComponentInParent<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode().GetComponentsInChildren<Toggle>()) {
      if (other != this) other->Switch(false, notify);
    }
  }
  OnShownChanged.Invoke(on);
  if (notify) OnValueChanged.Invoke(on);
}

}  // namespace pluck
