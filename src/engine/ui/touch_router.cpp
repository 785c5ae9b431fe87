/*
 * Keeps a grip for each finger that came down on an area, and passes the finger's later events to
 * that grip's holder. Before each hold or release the grip is reconsidered: an ancestor may steal
 * the finger, or the holder may have stopped answering. A finger that came down on no area has no
 * grip, and its later events are ignored.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>
#include <utility>

namespace pluck {

void TouchRouter::Press(const Finger& finger) {
  TouchArea* origin = TouchArea::At(finger.Position);
  if (!origin) return;
  TouchArea* holder = Thief(*origin, finger);
  // An area that is busy or doesn't answer still stops the finger. The grip is kept without a
  // holder, so an ancestor can steal it later.
  if (!holder && IsFree(*origin)) holder = origin;
  _grips.push_back({finger.Id, origin, holder});
  if (holder) holder->OnPress(finger);
}

void TouchRouter::Hold(const Finger& finger) {
  const auto grip = std::ranges::find(_grips, finger.Id, &Grip::Finger);
  if (grip == _grips.end()) return;
  Reconsider(*grip, finger);
  if (grip->Holder) grip->Holder->OnHold(finger, grip->Holder == TouchArea::At(finger.Position));
}

void TouchRouter::Release(const Finger& finger, bool cancelled) {
  const auto found = std::ranges::find(_grips, finger.Id, &Grip::Finger);
  if (found == _grips.end()) return;
  Grip grip = std::move(*found);
  _grips.erase(found);
  Reconsider(grip, finger);
  if (grip.Holder)
    grip.Holder->OnRelease(finger, !cancelled && grip.Holder == TouchArea::At(finger.Position));
}

// The check of the grips is what keeps a second finger from pressing a widget that is already
// held.
bool TouchRouter::IsFree(const TouchArea& area) const {
  return area.IsActiveAndEnabled() && area.Answers() &&
         std::ranges::none_of(_grips, [&](const Grip& grip) { return grip.Holder == &area; });
}

TouchArea* TouchRouter::Thief(const TouchArea& origin, const Finger& finger) const {
  // Goes upwards from the parent, so the nearest willing ancestor wins.
  for (const Node* node = origin.GetNode().Parent(); node; node = node->Parent()) {
    auto* area = node->GetComponent<TouchArea>();
    if (area && IsFree(*area) && area->Steals(finger)) return area;
  }
  return nullptr;
}

// A finger that a widget has lost never goes back to it.
void TouchRouter::Reconsider(Grip& grip, const Finger& finger) const {
  TouchArea* thief = grip.Origin ? Thief(*grip.Origin, finger) : nullptr;
  if (grip.Holder && (thief || !grip.Holder->IsActiveAndEnabled() || !grip.Holder->Answers())) {
    // The holder is cleared before it is told, and hears of no tap, so a drag that a parent took
    // over doesn't count as a click.
    std::exchange(grip.Holder, nullptr)->OnRelease(finger, false);
  }
  if (thief) {
    // Without an origin no further thief is looked for, so a finger stolen here stays with the
    // thief until it lifts or the thief stops answering.
    grip = {finger.Id, nullptr, thief};
    thief->OnPress(finger);
  }
}

}  // namespace pluck
