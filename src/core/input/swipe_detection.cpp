/*
 * Listens to the input's finger swipes while enabled, and passes on those that begin in the area
 * and go mainly sideways.
 */
#include "core/input/swipe_detection.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/touch_area.h"

namespace Vaskel {
namespace {

constexpr float kLeastPixels = 50;

}  // namespace

// OnDisable must name the same object and method to undo this.
void SwipeDetection::OnEnable() {
  Input::Current().OnFingerSwipe.Subscribe(this, &SwipeDetection::OnFingerSwipe);
}

void SwipeDetection::OnDisable() {
  Input::Current().OnFingerSwipe.Unsubscribe(this, &SwipeDetection::OnFingerSwipe);
}

void SwipeDetection::OnFingerSwipe(const Finger& finger) {
  const Node& area = _swipeArea ? *_swipeArea : GetNode();
  // The start position decides, so a swipe may end outside the area.
  if (!finger.IsOverGui || !area.LocalRect().Contains(TouchArea::ToLocal(area, finger.StartPosition))) return;
  const Vec2 way = finger.Position - finger.StartPosition;
  // A way of (60, -20) is a right swipe; (60, 60) is a tie and is dropped, as is a length of
  // exactly 50.
  if (glm::length(way) <= kLeastPixels || std::abs(way.x) <= std::abs(way.y)) return;
  (way.x > 0 ? OnSwipeRight : OnSwipeLeft).Invoke();
}

}  // namespace Vaskel
