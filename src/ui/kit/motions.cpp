/*
 * Describes motions as keyframe clips under Clips, and wraps some of them in functions that add an
 * Animation to the node. Keys hold absolute values with a resting scale of 1 and a resting turn of
 * 0, so a node that rests otherwise should be wrapped in a parent that does the moving. Two
 * motions on one node must not share a channel.
 */
#include "ui/kit/motions.h"

namespace Vaskel::kit {
namespace {

Curve ThereAndBack(float rest, float peak, Seconds period) {
  const float end = period.count();
  // The keys beside the ends bring it to rest there, so that the loop has no kink.
  const float nearRest = Lerp(rest, peak, 0.095f);
  return {{0, rest}, {end * 0.1f, nearRest}, {end / 2, peak}, {end * 0.9f, nearRest}, {end, rest}};
}

Animation& Always(Node& node, AnimationClip clip) {
  return node.Add<Animation>(std::move(clip), Animation::Start::OnEnable);
}

}  // namespace

namespace Clips {

AnimationClip Pulse(Node& node, float scale, Seconds period) {
  return AnimationClip().Animate(node, Channel::Scale, ThereAndBack(1, scale, period)).Looping();
}

AnimationClip Bob(Node& node, float height, Seconds period) {
  // The resting height is read when the clip is made, so place the node first; the clip does not
  // follow a later move.
  const float rest = node.AnchoredPosition().y;
  return AnimationClip().Animate(node, Channel::Y, ThereAndBack(rest, rest + height, period)).Looping();
}

AnimationClip Spin(Node& node, Seconds period) {
  // A turn of -360 looks the same as 0, so the loop restarts without a jump.
  return AnimationClip().Animate(node, Channel::Turn, {{0, 0}, {period.count(), -360}}).Looping();
}

AnimationClip Poke(Node& node) {
  // A short dip leads into the swell, and the wobble begins only after 0.14 seconds, with swings
  // that die down from 9 to -2 degrees. Both channels are back at rest at 0.7.
  return AnimationClip()
      .Animate(node, Channel::Scale, {{0, 1}, {0.08f, 0.93f}, {0.22f, 1.16f}, {0.5f, 1.12f}, {0.7f, 1}})
      .Animate(node, Channel::Turn,
               {{0, 0}, {0.14f, 0}, {0.24f, 9}, {0.36f, -8}, {0.48f, 5}, {0.6f, -2}, {0.7f, 0}});
}

AnimationClip Bump(Node& node) {
  return AnimationClip().Animate(node, Channel::Scale, {{0, 1}, {0.07f, 1.2f}, {0.18f, 0.96f}, {0.26f, 1}});
}

AnimationClip PopIn(Node& node) {
  return AnimationClip().Animate(node, Channel::Scale,
                                 {{0, 0.72f}, {0.16f, 1.04f}, {0.26f, 0.99f}, {0.34f, 1}});
}

}  // namespace Clips

Animation& Pulse(Node& node, float scale, Seconds period) {
  return Always(node, Clips::Pulse(node, scale, period));
}

Animation& Bob(Node& node, float height, Seconds period) {
  return Always(node, Clips::Bob(node, height, period));
}

Animation& PokeEvery(Node& node, Seconds period) {
  // The poke itself takes 0.7 seconds, so a period of 4 leaves 3.3 seconds of stillness between
  // pokes.
  return Always(node, Clips::Poke(node).Lasting(period).Looping());
}

Animation& PopIn(Node& node) {
  Animation& animation = Always(node, Clips::PopIn(node));
  // Runs on unscaled time, so slowing or pausing the game does not hold up the entrance.
  animation.Unscaled = true;
  return animation;
}

Animation& Poke(Node& node) {
  // Gives no start mode, unlike Always, so the default of Animation applies.
  return node.Add<Animation>(Clips::Poke(node));
}

}  // namespace Vaskel::kit
