/*
 * Turns touches into a pressed state and a call of Submit, and keeps the selected widget in
 * app-local storage. A finger that slides off and back changes the pressed state each time, but
 * only a tap submits.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/base/app_local.h"

namespace pluck {
namespace {

struct Selection {
  Handle<Selectable> Widget;
};

}  // namespace

Selectable* Selectable::Selected() {
  return AppLocal<Selection>().Widget.Get();
}

void Selectable::Select(Selectable* widget) {
  AppLocal<Selection>().Widget = widget;
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged.Invoke(interactable);
}

bool Selectable::Contains(Vec2 local) const {
  const Rect& rect = GetNode().LocalRect();
  // Grows a small side evenly about the middle: 200 by 40 answers over 200 by 120.
  const Vec2 reach = glm::max(rect.Size(), kLeastTouchSize) / 2.0f;
  return Rect{rect.Center() - reach, rect.Center() + reach}.Contains(local);
}

void Selectable::OnPress(const Finger& /*finger*/) {
  SetPressed(true);
}

void Selectable::OnHold(const Finger& /*finger*/, bool inside) {
  SetPressed(inside);
}

void Selectable::OnRelease(const Finger& /*finger*/, bool tapped) {
  // Released first, so listeners hear of that before Submit acts.
  SetPressed(false);
  if (tapped) Submit();
}

void Selectable::SetPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) != pressed) OnPressedChanged.Invoke(pressed);
}

}  // namespace pluck
