/*
 * Builds the manager's nodes: three pivots that mark where titles and the swipe indicator stand,
 * and the indicator itself, which starts hidden under the low pivot.
 */
#include "engine/animation/animator.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/hand_art.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// The hand moves this far to either side of the middle, 260 in all.
constexpr float kSlide = 130;

// A small hand that slides to and fro under an arrow with two heads.
Node& BuildSwipeIndicator(Node& parent) {
  Node& indicator = kit::Group(parent, "SwipeIndicator", {}).SetActive(false);
  kit::Picture(indicator, Centered({0, 20}, {520, 130}), "icons/swipe_arrow");
  Node& slider = kit::Group(indicator, "Slider", {});
  HandArt::Build(slider.SetLocalScale(0.55f));
  // It takes 0.9 seconds each way. The last key equals the first, so the loop has no jump.
  indicator.Add<Animator>().AddState(
      "Slide",
      AnimationClip().Animate(slider, Channel::X, {{0, -kSlide}, {0.9f, kSlide}, {1.8f, -kSlide}}).Looping());
  return indicator;
}

}  // namespace

void OnboardingManager::OnBuild() {
  _titlePivot = &kit::Group(*this, "Title", At(Anchor::Top, {0, -370}));
  _topPivot = &kit::Group(*this, "Top", At(Anchor::Top, {0, -360}));
  _lowPivot = &kit::Group(*this, "Low", At(Anchor::Bottom, {0, 130}));
  SwipeIndicator = &BuildSwipeIndicator(*_lowPivot);
}

}  // namespace Vaskel
