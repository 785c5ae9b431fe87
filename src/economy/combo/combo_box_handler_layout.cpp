/*
 * Builds the meter as two mirrored half bars with the reward badge over their middle, and a glow
 * behind them that BeginTier switches on. The display is added last because it holds references to
 * the bar, icon, animator and burst.
 */
#include "economy/combo/combo_box_handler.h"
#include "economy/combo/combo_reward_display.h"
#include "economy/combo/half_slider.h"
#include "engine/animation/animator.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

constexpr Vec2 kBarSize{660, 46};
constexpr float kBarInset = 5;
constexpr float kBadgeSize = 112;
// Where the halves come out from under the badge.
constexpr float kLaneStart = 46;

HalfSlider& AddHalf(Node& bar, float direction) {
  // A scale of -1 mirrors the left half, so both fill outwards with the same code.
  Node& side = kit::Group(bar, "Side").SetLocalScale({direction, 1, 1});
  return side.AddChild<HalfSlider>("Half",
                                   Fill({kBarSize.x / 2 + kLaneStart, kBarInset, kBarInset, kBarInset}));
}

// The badge is smallest at 0.48 s, and BeginTier swaps the icon at about 0.5 s, after the two
// delays in DisplayReward. Change these times together, or the swap shows.
AnimationClip RewardClip(Node& badge) {
  return AnimationClip()
      .Animate(badge, Channel::Scale,
               {{0, 1}, {0.14f, 1.6f}, {0.36f, 1.5f}, {0.48f, 0.3f}, {0.64f, 1.15f}, {0.74f, 1}})
      .Animate(badge, Channel::Turn, {{0, 0}, {0.12f, 14}, {0.22f, -14}, {0.32f, 10}, {0.42f, 0}});
}

}  // namespace

void ComboBoxHandler::OnBuild() {
  _lastLevelFX = &kit::Group(*this, "LastLevel", Centered({}, kBarSize)).SetActive(false);
  kit::Rays(*_lastLevelFX, kit::Sized(300, 300));
  kit::Sparkles(*_lastLevelFX, Fill(Insets::All(-24)), kit::Colors::Sunshine);

  Node& bar = kit::Group(*this, "Bar", Centered({}, kBarSize));
  ThemeSprite(kit::Capsule(bar, Fill(), "ui/bar_track"), ThemeKey::difficulty_bar_track);
  _sliderLeft = &AddHalf(bar, -1);
  _sliderRight = &AddHalf(bar, 1);

  Node& display = kit::Group(*this, "Reward", Centered({}, Vec2(kBadgeSize)));
  auto& burst = kit::StarBurst(display, kit::Sized(520, 520));
  Node& badge = kit::Group(display, "Badge");
  // A node of its own, so that the punches of DisplayChange don't fight the clip, which scales the
  // badge around it.
  Node& holderIcon = kit::Group(badge, "Icon");
  kit::Picture(holderIcon, Fill(), "ui/combo_badge");
  Image& icon = kit::Picture(holderIcon, Fill({17, 14, 17, 20}), {});
  auto& animator = display.Add<Animator>();
  // The name "Reward" is the trigger that DisplayReward sets.
  animator.AddState("Idle").AddState("Reward", RewardClip(badge), Animator::kRest);
  _rewardDisplay =
      &display.Add<ComboRewardDisplay>(ComboRewardDisplay::Parts{bar, holderIcon, icon, animator, burst});
}

}  // namespace Vaskel
