/*
 * Gathers touches, keys and texts as they arrive and turns them into fingers and signals once a
 * frame. The Push methods only queue; Dispatch first ages the fingers it knows, then applies the
 * queue in order of arrival, and last reports the state of every finger. A finger is added by
 * Land, marked by Lift and removed at the following Dispatch, so listeners get one update in which
 * it is up.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_router.h"

namespace pluck {
namespace {

// In canvas units, so that a gesture feels the same on every screen.
constexpr float kSwipeLength = 45;

}  // namespace

float Input::SwipeThreshold() {
  // At 2 pixels a unit, a finger has to travel more than 90 pixels.
  return kSwipeLength * Screen::PixelsPerUnit();
}

Input& Input::Current() {
  return AppLocal<Input>();
}

void Input::Push(const TouchEvent& event) {
  _events.emplace_back(event);
}

void Input::Push(Key key) {
  _events.emplace_back(key);
}

void Input::PushText(std::string text) {
  _events.emplace_back(std::move(text));
}

void Input::Dispatch() {
  // These had their last update in the previous Dispatch.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.Up; });
  for (Finger& finger : _fingers) {
    finger.Down = false;
    finger.LastPosition = finger.Position;
    finger.Age += Time::UnscaledDelta();
  }
  // What a handler pushes meanwhile goes into the emptied queue and waits for the next Dispatch.
  for (const Event& event : std::exchange(_events, {})) {
    RunGuarded([&] { std::visit([this](const auto& happened) { Apply(happened); }, event); });
  }
  for (Finger& finger : _fingers) {
    if (!finger.Up) {
      // Looked up anew each frame, since the interface can move beneath a finger that rests.
      finger.IsOverGui = TouchArea::At(finger.Position) != nullptr;
      RunGuarded([&] { AppLocal<TouchRouter>().Hold(finger); });
    }
    RunGuarded([&] { OnFingerUpdate.Invoke(finger); });
  }
}

void Input::Apply(const TouchEvent& event) {
  // Lifted fingers stay in the list until the next Dispatch, so an id can occur twice when it goes
  // down, up and down again within one. Only the one still held may take the event.
  const auto held = std::ranges::find_if(
      _fingers, [&](const Finger& finger) { return finger.Id == event.Finger && !finger.Up; });
  if (event.What == TouchEvent::Kind::Down) {
    // A platform may lose a lift, for instance when the window loses the pointer.
    if (held != _fingers.end()) Lift(*held, true);
    // By now no held finger has this id, so its later moves and lift reach the new finger alone.
    Land(event);
  } else if (held != _fingers.end()) {
    const bool cancelled = event.What == TouchEvent::Kind::Cancel;
    // A cancel's own position is ignored, and the finger ends where it was last seen.
    if (!cancelled) held->Position = event.Position;
    if (event.What != TouchEvent::Kind::Move) Lift(*held, cancelled);
  }
}

void Input::Land(const TouchEvent& event) {
  const bool overGui = TouchArea::At(event.Position) != nullptr;
  const Finger& finger = _fingers.emplace_back(Finger{.Id = event.Finger,
                                                      .StartPosition = event.Position,
                                                      .LastPosition = event.Position,
                                                      .Position = event.Position,
                                                      .Down = true,
                                                      .StartedOverGui = overGui,
                                                      .IsOverGui = overGui});
  RunGuarded([&] { AppLocal<TouchRouter>().Press(finger); });
  OnFingerDown.Invoke(finger);
}

void Input::Lift(Finger& finger, bool cancelled) const {
  // Age grows by unscaled time, so a slowed or paused game doesn't make taps easier. A finger that
  // was slow or cancelled is neither a tap nor a swipe, however far it went.
  const bool quick = !cancelled && finger.Age < kTapThreshold;
  const bool far = glm::distance(finger.StartPosition, finger.Position) > SwipeThreshold();
  // The state is complete before the router and the listeners hear of the lift, as they may read
  // any of it. A swipe is announced after the lift itself.
  finger.Up = true;
  finger.IsTap = quick && !far;
  finger.IsSwipe = quick && far;
  finger.IsOverGui = TouchArea::At(finger.Position) != nullptr;
  RunGuarded([&] { AppLocal<TouchRouter>().Release(finger, cancelled); });
  OnFingerUp.Invoke(finger);
  if (finger.IsSwipe) OnFingerSwipe.Invoke(finger);
}

}  // namespace pluck
