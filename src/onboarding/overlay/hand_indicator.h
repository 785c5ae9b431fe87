// The hand that shows the player where to tap, or how to swipe.
#pragma once

#include "engine/base/signal.h"
#include "onboarding/overlay/position_getter.h"

namespace pluck {
class Animator;
}

namespace Vaskel {

enum class HandState { None, Tap, Idle, Swipe };

class HandIndicator : public Component {
 public:
  using Converter = std::function<Vec3(Vec3)>;

  // A target is given either in the board's space, with a converter, or on the canvas. With neither, the hand
  // plays in the middle of the screen.
  void Setup(PositionGetter handWorldPositionGetter, PositionGetter handUIPositionGetter, HandState handState,
             Converter worldToCanvasPoint);
  void Switch(bool isVisible);
  void OnSwipeAnimationStart() { OnSwipeStart.Invoke(); }

  // None while it is hidden.
  HandState State() const { return IsActiveAndEnabled() ? _state : HandState::None; }
  const Node& Fingertip() const { return *_handPivot; }
  // Where the hand reaches as it taps, beside and below its fingertip.
  const Node& Reach() const { return *_reach; }

  Signal<> OnSwipeStart;

 private:
  void OnBuild() override;
  void OnLayout() override;
  std::optional<Vec3> Target();

  Animator* _handAnimator = nullptr;
  Node* _handPivot = nullptr;
  Node* _fingerTrail = nullptr;
  Node* _reach = nullptr;
  // World units a frame.
  float _moveSpeed = 0.2f;
  HandState _state = HandState::None;
  PositionGetter _handWorldPivotGetter, _handUIPivotGetter;
  Converter _worldToCanvasPoint;
  bool _skipToPosition = false;
};

}  // namespace Vaskel
