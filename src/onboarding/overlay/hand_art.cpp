/*
 * Builds the hand and its ring as siblings under a parent, and makes the clip that moves both. The
 * picture's pivot is its fingertip, so scaling and leaning turn about the point that is shown.
 */
#include "onboarding/overlay/hand_art.h"

#include "ui/kit/basics.h"

namespace Vaskel {
namespace {

constexpr Vec2 kFingertip{0.39f, 0.95f};
constexpr float kLean = 22;

}  // namespace

HandArt HandArt::Build(Node& parent) {
  Node& ripple = kit::Picture(parent, kit::Sized(170, 170), "shapes/ring", kWhite.WithAlpha(0)).GetNode();
  Node& hand = kit::Group(parent, "Hand", {});
  kit::Picture(hand, kit::Sized(210, 210).WithPivot(kFingertip), "icons/hand")
      .GetNode()
      .SetLocalRotation(FromEuler({0, 0, kLean}));
  return {hand, ripple};
}

AnimationClip HandArt::Tap() const {
  // The finger is down from 0.22 to 0.36, as the ring spreads. The last key is at 0.75, which
  // leaves 0.2 seconds of rest before a loop.
  return AnimationClip()
      .Animate(Hand, Channel::Scale, {{0, 1.1f}, {0.22f, 0.86f}, {0.36f, 0.86f}, {0.7f, 1.1f}})
      .Animate(Hand, Channel::X, {{0, 26}, {0.22f, 8}, {0.36f, 8}, {0.7f, 26}})
      .Animate(Hand, Channel::Y, {{0, -42}, {0.22f, -10}, {0.36f, -10}, {0.7f, -42}})
      .Animate(Ripple, Channel::Scale, {{0.2f, 0.25f}, {0.4f, 0.8f}, {0.75f, 1.1f}})
      .Animate(Ripple, Channel::Alpha, {{0.18f, 0}, {0.24f, 0.95f}, {0.75f, 0}})
      .Lasting(0.95s);
}

}  // namespace Vaskel
