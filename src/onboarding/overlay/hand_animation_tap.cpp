/*
 * Shows a tapping hand over a point of the world on a canvas that stands before a camera. ShowAt
 * converts the point, glides there and restarts the tap; Hide shrinks the hand to nothing, so that
 * the next ShowAt grows it from zero.
 */
#include "onboarding/overlay/hand_animation_tap.h"

#include "engine/animation/animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "onboarding/overlay/hand_art.h"

namespace Vaskel {
namespace {

constexpr Seconds kArriveTime = 0.1s;
constexpr float kLeastDistance = 1e-5f;

}  // namespace

void HandAnimationTap::OnBuild() {
  _animation = &GetNode().Add<Animation>(HandArt::Build(GetNode()).Tap());
}

void HandAnimationTap::ShowAt(Vec3 worldPosition) {
  Node& node = GetNode().SetActive(true);
  TweenScale(node, 1, kArriveTime);
  // In its parent's space, since the popup round it may still be growing.
  TweenLocalMove(node, node.Parent()->InverseTransformPoint(WorldToCanvasPoint(worldPosition)), kArriveTime);
  _animation->Stop();
  _animation->Play();
}

void HandAnimationTap::Hide() {
  // A growing tween left running would scale the hand up again after the reset.
  KillTweens(GetNode());
  GetNode().SetLocalScale(0).SetActive(false);
}

Vec3 HandAnimationTap::WorldToCanvasPoint(Vec3 worldPosition) const {
  const Canvas& canvas = *GetNode().GetComponentInParent<Canvas>();
  const Vec3 eye = canvas.GetCamera()->GetNode().Position();
  if (glm::distance(eye, worldPosition) <= kLeastDistance) return eye;
  // With a plane distance of 10, a parent at z -50 and a canvas scale of 0.01, the depth is 9.5.
  const float depth =
      canvas.PlaneDistance() + GetNode().Parent()->LocalPosition().z * canvas.GetNode().LocalScale().z;
  return eye + glm::normalize(worldPosition - eye) * depth;
}

}  // namespace Vaskel
