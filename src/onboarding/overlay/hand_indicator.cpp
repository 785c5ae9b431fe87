/*
 * Runs a looping hand that follows a target. OnBuild puts the picture, the finger trail and the
 * animator's states under one pivot; Setup stores what to follow and how to play, and Switch shows
 * or hides it. After that OnLayout moves the pivot while the animations move the hand within it,
 * so the two don't disturb each other.
 */
#include "onboarding/overlay/hand_indicator.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "onboarding/overlay/hand_art.h"
#include "ui/kit/basics.h"

namespace Vaskel {
namespace {

constexpr Seconds kAppearTime = 0.1s;
constexpr float kSwipeReach = 250;

}  // namespace

void HandIndicator::OnBuild() {
  _handPivot = &kit::Group(*this, "Pivot", {});
  _reach = &kit::Group(*_handPivot, "Reach", Centered({80, -95}, {220, 230}));
  // The trail grows from its left end at -275. At a tenth of its 550 it reaches -220, just round
  // the finger waiting at -250; at full length it ends at 275.
  _fingerTrail =
      &kit::Capsule(*_handPivot,
                    Centered({-kSwipeReach - 25, 0}, {2 * kSwipeReach + 50, 50}).WithPivot(Anchor::Left),
                    "shapes/rounded_24")
           .GetNode();
  const HandArt art = HandArt::Build(*_handPivot);
  const AnimationClip swipe =
      AnimationClip()
          .Animate(art.Hand, Channel::X,
                   {{0.25f, -kSwipeReach},
                    {0.3f, -kSwipeReach},
                    {1.1f, kSwipeReach},
                    {1.35f, kSwipeReach},
                    {1.8f, -kSwipeReach}})
          .Animate(art.Hand, Channel::Scale, {{0, 1.15f}, {0.25f, 0.9f}, {1.1f, 0.9f}, {1.35f, 1.15f}})
          .Animate(*_fingerTrail, Channel::ScaleX, {{0.25f, 0.1f}, {0.3f, 0.1f}, {1.1f, 1}, {1.35f, 1}})
          .Animate(*_fingerTrail, Channel::Alpha, {{0.25f, 0}, {0.45f, 0.6f}, {1.1f, 0.6f}, {1.45f, 0}})
          .Event(0.3s, [this] { OnSwipeAnimationStart(); })
          .Looping();
  _handAnimator =
      &GetNode()
           .Add<Animator>()
           .AddState(
               "Idle",
               AnimationClip().Animate(art.Hand, Channel::Y, {{0, -10}, {0.6f, -40}, {1.2f, -10}}).Looping())
           .AddState("Tap", art.Tap().Looping())
           .AddState("Swipe", swipe);
}

void HandIndicator::Setup(PositionGetter handWorldPositionGetter, PositionGetter handUIPositionGetter,
                          HandState handState, Converter worldToCanvasPoint) {
  _handWorldPivotGetter = std::move(handWorldPositionGetter);
  _handUIPivotGetter = std::move(handUIPositionGetter);
  _worldToCanvasPoint = std::move(worldToCanvasPoint);
  // Set before Switch, which picks the animation from it.
  _state = handState;
  // The first layout after this jumps to the target; otherwise the hand would glide over from the
  // last one.
  _skipToPosition = true;
  // With no getter OnLayout leaves the pivot alone, so an old position would stay.
  if (!_handWorldPivotGetter && !_handUIPivotGetter) _handPivot->SetLocalPosition(Vec3(0));

  _fingerTrail->SetActive(handState == HandState::Swipe);
  Switch(handState != HandState::None);
}

void HandIndicator::Switch(bool isVisible) {
  GetNode().SetActive(isVisible);
  if (!isVisible) return;
  // The pivot grows rather than this node, whose scale would drag the hand towards the middle.
  KillTweens(*_handPivot);
  TweenScale(_handPivot->SetLocalScale(0), 1, kAppearTime).SetEase(Ease::InExpo);
  _handAnimator->SetTrigger(_state == HandState::Tap ? "Tap"
                                                     : (_state == HandState::Swipe ? "Swipe" : "Idle"));
}

void HandIndicator::OnLayout() {
  const std::optional<Vec3> target = Target();
  if (!target) return;
  const bool skip = std::exchange(_skipToPosition, false);
  // At 0.2 a frame, a target that jumps by 1 unit is caught up with in five frames.
  _handPivot->SetPosition(skip ? *target : MoveTowards(_handPivot->Position(), *target, _moveSpeed));
}

std::optional<Vec3> HandIndicator::Target() {
  PositionGetter& getter = _handWorldPivotGetter ? _handWorldPivotGetter : _handUIPivotGetter;
  if (!getter) return std::nullopt;
  const std::optional<Vec3> target = getter();
  if (!target) {
    // The getter is dropped along with hiding the hand, so a later Switch(true) doesn't ask for
    // the lost target again.
    getter = nullptr;
    Switch(false);
    return std::nullopt;
  }
  return _handWorldPivotGetter ? _worldToCanvasPoint(*target) : *target;
}

}  // namespace Vaskel
