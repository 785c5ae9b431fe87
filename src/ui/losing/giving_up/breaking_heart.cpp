/*
 * Draws a heart as one whole picture over two hidden halves, all under one body node, and hands an
 * animator two states: a steady beat and a one-time break. OnBuild gathers every track of the
 * break into a single clip, timed by the shared crack, open and rest moments. Mend and Break then
 * only pick the state, so neither may run before OnBuild has set the animator and the cost label.
 */
#include "ui/losing/giving_up/breaking_heart.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// In the clip's seconds: it swells and shudders, cracks, and the halves fall open.
constexpr float kCrack = 0.2f, kOpen = 0.42f, kRest = 0.62f;
// The halves turn about the heart's tip.
constexpr Vec2 kTip{0.5f, 0.1f};
constexpr float kOpenDegrees = 17;
// Parts of the heart's size.
constexpr float kSpread = 0.06f, kDrop = 0.04f, kCostLetters = 0.38f, kCostRise = 0.44f;

// The middle key holds the old value until 0.19 s. Without it the value would drift all the way
// from 0 to the crack instead of switching there.
Curve SwitchAtCrack(float before, float after) {
  return {{0, before}, {kCrack - 0.01f, before}, {kCrack, after}};
}

void AddHalf(Node& body, std::string_view sprite, float side, AnimationClip& breaking) {
  const float size = body.Size().y;
  // The pivot sits at the tip, so the node is moved to where the tip belongs: for a size of 250,
  // (0.1 - 0.5) * 250 = -100.
  const float y = (kTip.y - 0.5f) * size;
  Image& half = kit::Picture(body, Centered({0, y}, Vec2(size)).WithPivot(kTip), sprite);
  half.SetAlpha(0);
  Node& node = half.GetNode();
  // The left half (side -1) swings to 23.8 degrees and settles at 17; the right one mirrors it.
  const float turn = -side * kOpenDegrees;
  breaking.Animate(node, Channel::Alpha, SwitchAtCrack(0, 1))
      .Animate(node, Channel::Turn, {{0, 0}, {kCrack, 0}, {kOpen, turn * 1.4f}, {kRest, turn}})
      .Animate(node, Channel::X, {{0, 0}, {kCrack, 0}, {kOpen, side * kSpread * size}})
      .Animate(node, Channel::Y, {{0, y}, {kOpen, y}, {kRest, y - kDrop * size}});
}

}  // namespace

void BreakingHeart::OnBuild() {
  const float size = GetNode().Size().y;
  kit::Glow(*this, kit::Sized(1.7f * size, 1.7f * size), kit::Pink.Bright);
  ParticleSystem& splinters = kit::StarBurst(*this, kit::Sized(2 * size, 2 * size), kit::Red.Bright);
  Node& body = kit::Group(*this, "Body");

  AnimationClip breaking;
  AddHalf(body, "icons/heart_left", -1, breaking);
  AddHalf(body, "icons/heart_right", 1, breaking);
  Node& whole = kit::Picture(body, Fill(), "icons/heart").GetNode();
  breaking.Animate(whole, Channel::Alpha, SwitchAtCrack(1, 0))
      .Animate(body, Channel::Scale, {{0, 1}, {kCrack, 1.18f}, {kOpen, 0.92f}, {kRest, 0.96f}})
      .Animate(body, Channel::Turn, {{0, 0}, {0.05f, 7}, {0.1f, -7}, {0.15f, 6}, {kCrack, 0}})
      .Event(Seconds(kCrack), [&splinters] { splinters.Play(); });

  // Added last, so that it lies over the heart, and inside the body, so that it beats along.
  _cost = &kit::Text(body, Centered({0, 0}, Vec2(size * 0.7f)), kit::Style::Title.Sized(size * kCostLetters),
                     "-1");
  _cost->SetMaterial(kit::Outlined(kit::Red.Line));
  breaking.Animate(_cost->GetNode(), Channel::Y, {{0, 0}, {kCrack, 0}, {kRest, kCostRise * size}})
      .Animate(_cost->GetNode(), Channel::Scale, {{0, 1}, {kCrack, 1}, {kRest, 0.75f}});

  _animator = &GetNode()
                   .Add<Animator>()
                   .AddState("before_break_heart", kit::Clips::Pulse(body, 1.07f, 0.9s))
                   .AddState("break_heart", std::move(breaking));
}

void BreakingHeart::Mend(bool showsCost) {
  _cost->GetNode().SetActive(showsCost);
  _animator->Play("before_break_heart");
}

void BreakingHeart::Break() {
  _animator->Play("break_heart");
  PlaySound(&SoundCatalogue::UILoseLife);
}

}  // namespace Vaskel
