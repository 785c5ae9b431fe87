/*
 * Builds one gift box, plays its states and pays what it holds. Open stores the reward and, for
 * the picked box, puts one share in _owed; Claim and DoubleRewardAnimatedAndClaim raise the number
 * of shares and pay out what is owed. _timesOwed counts the shares added since Open, which lets
 * these calls follow each other without adding a share twice.
 */
#include "features/daily_gift/daily_gift_chest.h"

#include "core/tools/extentions.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kLidTime = 250ms;
constexpr Seconds kDoubledTime = 500ms;
constexpr float kFloatHeight = 30;
constexpr Vec2 kTileSize{220, 220};

}  // namespace

void DailyGiftChest::OnBuild() {
  _pickedChestFX = &kit::Rays(*this, Centered({0, 90}, {560, 560}), kit::Gold.Bright);
  kit::Picture(*this, At(Anchor::Bottom, {0, 14}, {260, 70}), "shapes/glow", kit::Colors::Ink.WithAlpha(0.5f))
      .Fitting = Image::Fit::Stretch;
  auto& button = kit::BareButton(*this, "DailyGiftChest", Fill());
  button.OnClick.Subscribe(this, &DailyGiftChest::OnClick);
  _button = &button;
  _holder = &kit::Group(button, "Holder");
  _picture = &kit::Picture(*_holder, Fill(), "icons/gift_" + _colour);
  _rewardPivot = &kit::Group(*this, "Reward", At(Anchor::Top, {0, 130}, kTileSize));

  Node& box = _picture->GetNode();
  _animator =
      &GetNode()
           .Add<Animator>()
           .AddState("Waiting")
           .AddState("Picked", AnimationClip().Animate(box, Channel::Scale, {{0, 1}, {0.25f, 0.82f}}))
           .AddState("Open",
                     AnimationClip()
                         .Animate(box, Channel::ScaleY, {{0, 1}, {0.12f, 0.75f}, {0.26f, 1.2f}, {0.45f, 1}})
                         .Animate(box, Channel::ScaleX, {{0, 1}, {0.12f, 1.18f}, {0.26f, 0.9f}, {0.45f, 1}})
                         .Event(0.18s, [this] { _picture->SetSprite("icons/gift_open_" + _colour); }));
}

void DailyGiftChest::OnEnable() {
  Reset();
}

void DailyGiftChest::Reset() {
  Extentions::DestroyChildren(*_rewardPivot);
  _button->SetInteractable(true);
  _pickedChestFX->SetActive(false);
  _picture->SetSprite("icons/gift_" + _colour);
  _picture->Saturation = 1;
  _animator->SetTrigger("Waiting");
  // The float loops without end, so the old one has to go before a new one moves the same holder.
  _seq.Kill();
  // A random length and delay for each box keep the row from bobbing in step.
  _seq = TweenLocalMoveY(_holder->SetLocalPosition(Vec3(0)), kFloatHeight,
                         Seconds(CosmeticRandom().Range(1.5f, 2.0f)))
             .SetEase(Ease::InOutSine)
             .SetLoops(kLoopForever, LoopType::Yoyo)
             .SetDelay(Seconds(CosmeticRandom().Range(0.1f, 0.5f)));
}

void DailyGiftChest::OnClick() {
  // Switched off before the callback runs, so a second tap can't pick the box again.
  _button->SetInteractable(false);
  _onClick(*this);
}

void DailyGiftChest::Open(const RemoteConfigEconomyAmount& todayGift, bool displayOnly) {
  _reward = todayGift;
  // Owe adds only the shares between _timesOwed and its argument, and reads _reward. So the reward
  // is set and the count starts over first: a count left at 2 would add nothing for the new
  // reward.
  _timesOwed = 0;
  if (!displayOnly) Owe(1);

  Extentions::DestroyChildren(*_rewardPivot);
  _animator->SetTrigger("Open");
  _pickedChestFX->SetActive(!displayOnly);
  _rewardVisual = _rewardPivot->AddChild<IconAmountReward>(
      "Tile", Centered({}, kTileSize * (displayOnly ? 0.66f : 1.0f)));
  _rewardVisual->Set(todayGift.GetPresentationAmount(), todayGift.EconomyItem().Icon, !displayOnly);
  // The tile starts at scale 0, and PresentReward presents it once kLidTime has passed.
  _rewardVisual->Holder().SetLocalScale(0);
  PresentReward();
}

Task<> DailyGiftChest::PresentReward() {
  // Reset or another Open may destroy the tile during the wait, and the check on this handle then
  // skips it.
  const Handle<IconAmountReward> tile = _rewardVisual;
  co_await Delay(kLidTime);
  if (tile) tile->PresentFrom(_holder->Position());
}

void DailyGiftChest::SetNotPicked() {
  _button->SetInteractable(false);
  _animator->SetTrigger("Picked");
  _picture->Saturation = 0.35f;
  _pickedChestFX->SetActive(false);
}

void DailyGiftChest::Owe(int times) {
  // Tops the debt up to a total instead of adding to it: after Open has owed one share, Owe(1)
  // adds nothing and Owe(2) adds one.
  for (; _timesOwed < times; ++_timesOwed) _owed.Add(_reward->ToAmount());
}

void DailyGiftChest::Claim(int multiplayer) {
  _pickedChestFX->SetActive(false);
  PunchTile();
  // For a box that was already paid once, Claim(2) adds and pays just the second share.
  Owe(multiplayer);
  while (!_owed.IsEmpty()) _owed.ClaimAndClear(_owed.Items().front(), _rewardPivot);
}

Task<> DailyGiftChest::DoubleRewardAnimatedAndClaim() {
  // Both shares are owed before the wait, not after it. The Claim(2) that follows finds nothing to
  // add and only pays.
  Owe(2);
  if (_rewardVisual)
    _rewardVisual->Set(_reward->EconomyItem().GetPresentationAmount(2 * _reward->GetValue()));
  PunchTile();
  co_await Delay(kDoubledTime);
  Claim(2);
}

void DailyGiftChest::PunchTile() {
  if (_rewardVisual) TweenPunchScale(_rewardVisual->GetNode(), Vec3(0.55f), 0.4s, 4, 1);
}

}  // namespace Vaskel
