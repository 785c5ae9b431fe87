/*
 * Animates the badge and the bar around it. A change punches both scales, and a reward plays its
 * clip and burst, calling back to pay partway through.
 */
#include "economy/combo/combo_reward_display.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Vaskel {
namespace {

constexpr Vec3 kBarPunch{0, 0.15f, 0};
constexpr Vec3 kIconPunch{0.25f, 0.25f, 0.25f};
constexpr Seconds kPunchTime = 0.3s;
constexpr Seconds kIconPunchDelay = 0.15s;
constexpr int kVibrato = 2;
constexpr Seconds kBeforeRewardTime = 450ms;
constexpr Seconds kAfterRewardTime = 50ms;

}  // namespace

void ComboRewardDisplay::DisplayChange(bool increase) {
  // A punch cut off midway leaves a scale other than 1, which the next one would start from.
  EndChange();

  const float sign = increase ? 1 : -1;
  _change = Sequence(*this);
  // The bar moves from 0 to 0.3 s and the icon from 0.15 to 0.45 s, so they overlap by half.
  _change.Append(TweenPunchScale(_parts.HolderSliders, kBarPunch * sign, kPunchTime, kVibrato))
      .Insert(kIconPunchDelay, TweenPunchScale(_parts.HolderIcon, kIconPunch * sign, kPunchTime, kVibrato));
}

Task<> ComboRewardDisplay::DisplayReward(std::function<void()> executeReward) {
  _parts.RewardAnimator.SetTrigger("Reward");
  _parts.RewardGivenFx.Play();
  co_await Delay(kBeforeRewardTime);
  executeReward();
  // The caller goes on 500 ms after the start, 50 ms after the payment.
  co_await Delay(kAfterRewardTime);
}

void ComboRewardDisplay::DisplayNewLevel(const Sprite* icon) {
  _parts.Icon.SetSprite(icon);
}

void ComboRewardDisplay::DisplayReset(const Sprite* icon) {
  EndChange();
  DisplayNewLevel(icon);
}

void ComboRewardDisplay::EndChange() {
  _change.Kill();
  _parts.HolderSliders.SetLocalScale(1);
  _parts.HolderIcon.SetLocalScale(1);
}

}  // namespace Vaskel
