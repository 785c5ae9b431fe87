#include "ui/game/stars_timer_slider.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "ui/kit/basics.h"

namespace Vaskel {
namespace {

constexpr Vec2 kStarSize{78, 78};
constexpr float kPunchStrength = 0.1f;
constexpr Seconds kPunchTime = 0.2s;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

void TimerStarStep::OnBuild() {
  kit::Picture(*this, Fill(), "icons/star_empty");
  _startFill = &kit::Picture(*this, Fill(), "icons/star").GetNode();
}

void TimerStarStep::Switch(bool isOn) {
  if (std::exchange(_cachedState, isOn) == isOn) return;
  _startFill->SetActive(isOn);
  // The whole marker, since a star that has just gone out has no fill to show it.
  KillTweens(GetNode());
  TweenPunchScale(GetNode().SetLocalScale(1), Vec3(kPunchStrength), kPunchTime, kPunchVibrato,
                  kPunchElasticity);
}

void StarsTimerSlider::OnBuild() {
  for (TimerStarStep*& star : _stars)
    star = &GetNode().AddChild<TimerStarStep>("Star", At(Anchor::Left, {}, kStarSize));
}

void StarsTimerSlider::Setup(float star0from, float star1from, float star2from, float timePercent) {
  _stars[0]->CurrentPercent = star0from;
  _stars[1]->CurrentPercent = star1from;
  _stars[2]->CurrentPercent = star2from;
  Reposition();
  RefreshVisuals(timePercent);
}

// By anchor, so that they keep their places when the window changes its shape.
void StarsTimerSlider::Reposition() {
  for (TimerStarStep* star : _stars) star->GetNode().Place(At({star->CurrentPercent, 0.5f}, {}, kStarSize));
}

void StarsTimerSlider::RefreshVisuals(float timerPercent) {
  for (TimerStarStep* star : _stars) star->Switch(timerPercent >= star->CurrentPercent);
}

}  // namespace Vaskel
