// Turns sideways swipes over an area of the interface into two signals.
#pragma once

#include "core/namespaces.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace pluck {
struct Finger;
}

namespace Vaskel {

class SwipeDetection : public Component {
 public:
  // A swipe must begin in the rectangle of `swipeArea`, or else in that of this node.
  explicit SwipeDetection(Node* swipeArea = nullptr) : _swipeArea(swipeArea) {}

  Signal<> OnSwipeLeft, OnSwipeRight;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFingerSwipe(const Finger& finger);

  Handle<Node> _swipeArea;
};

}  // namespace Vaskel
