/*
 * Plays a chest's opening on each enable: OnEnable shows it closed, the clip moves the body, and
 * an event in the clip calls OnChestOpened, which swaps the pictures, fires the effects and tells
 * the listener. The entrance picks both the clip and the event's time. Those times are tied to the
 * clips' keys, so they must change together.
 */
#include "economy/reward_displays/chest_visual_prop.h"

#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kQuickOpeningTime = 0.08s;
// Of the chest's size.
constexpr float kLightSize = 2.2f;

// It falls, lands with a squash, rattles ever harder, crouches and springs open.
AnimationClip DropAndRattle(Node& body) {
  // The Y keys are absolute and count from here, so the body must be placed before its clip is
  // made.
  const float rest = body.AnchoredPosition().y;
  // clang-format off
  return AnimationClip()
      .Animate(body, Channel::Y, {{0, rest + 700}, {0.12f, rest + 480}, {0.24f, rest}, {1.15f, rest},
                                  {1.27f, rest + 50}, {1.42f, rest}})
      .Animate(body, Channel::Turn, {{0, 0}, {0.45f, 0}, {0.52f, 4}, {0.6f, -5}, {0.68f, 7}, {0.76f, -8},
                                     {0.84f, 10}, {0.92f, -10}, {1, 0}})
      .Animate(body, Channel::ScaleX, {{0, 0.8f}, {0.22f, 0.9f}, {0.3f, 1.2f}, {0.44f, 1}, {0.98f, 1},
                                       {1.13f, 1.18f}, {1.24f, 0.92f}, {1.5f, 1}})
      .Animate(body, Channel::ScaleY, {{0, 1.1f}, {0.22f, 1.15f}, {0.3f, 0.76f}, {0.44f, 1}, {0.98f, 1},
                                       {1.13f, 0.78f}, {1.24f, 1.2f}, {1.5f, 1}});
  // clang-format on
}

AnimationClip Spring(Node& body) {
  return AnimationClip()
      .Animate(body, Channel::ScaleX, {{0, 1}, {0.07f, 1.18f}, {0.2f, 0.92f}, {0.45f, 1}})
      .Animate(body, Channel::ScaleY, {{0, 1}, {0.07f, 0.78f}, {0.2f, 1.2f}, {0.45f, 1}});
}

}  // namespace

void ChestVisualProp::OnBuild() {
  const Vec2 size = GetNode().Size();
  const Placement around = Centered({}, size * kLightSize);
  kit::Glow(*this, around, kit::Purple.Bright);
  _light = &kit::Rays(*this, around);
  kit::PopIn(*_light);
  // A child of the rays, so ShowOpen switches both at once, while the glow stays lit behind a
  // closed chest.
  kit::Sparkles(*_light, Centered({}, size * 1.2f));

  // Pivoted at its foot, so that a squash presses it onto the ground instead of shrinking it
  // towards its middle.
  Node& body = kit::Group(*this, "Body", At(Anchor::Bottom, {}, size).WithPivot(Anchor::Bottom));
  _closedImage = &kit::Picture(body, Fill(), _defaultClosed);
  _openImage = &kit::Picture(body, Fill(), _defaultOpen);
  _burst = &kit::StarBurst(*this, around);
  _confetti = &kit::Confetti(*this);

  const bool isDramatic = _entrance == Entrance::Dramatic;
  AnimationClip opening = isDramatic ? DropAndRattle(body) : Spring(body);
  // The lid opens as the body springs up: the drop clip leaves the ground at 1.15 s, just after
  // its squash at 1.13 s, and the short clip has its squash at 0.07 s, just before 0.08 s.
  opening.Event(isDramatic ? kDramaticOpeningTime : kQuickOpeningTime, [this] { OnChestOpened(); });
  GetNode().Add<Animation>(std::move(opening), Animation::Start::OnEnable);
}

void ChestVisualProp::SetPictures(const Sprite* closed, const Sprite* open) {
  _closedImage->SetSprite(closed ? closed : &GetSprite(_defaultClosed));
  _openImage->SetSprite(open ? open : &GetSprite(_defaultOpen));
}

void ChestVisualProp::OnChestOpened() {
  ShowOpen(true);
  _burst->Play();
  _confetti->Play();
  // Called last, so that the listener finds the chest already open. It may be unset.
  if (OnChestOpenTrigger) OnChestOpenTrigger();
}

void ChestVisualProp::ShowOpen(bool isOpen) {
  _closedImage->SetEnabled(!isOpen);
  _openImage->SetEnabled(isOpen);
  _light->SetActive(isOpen);
}

}  // namespace Vaskel
