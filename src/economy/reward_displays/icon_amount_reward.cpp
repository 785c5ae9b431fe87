/*
 * Builds one of three layouts of icon and amount, which Set fills and PresentFrom flies in. The
 * parts sit in the holder, so a flight moves the holder alone and the node keeps its place in a
 * row. Sizes are taken from the node's height once, at the build, so a later resize doesn't reach
 * them.
 */
#include "economy/reward_displays/icon_amount_reward.h"

#include <algorithm>

#include "economy/rewards/economy_item_amount.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr float kStartScale = 0.3f;
constexpr Seconds kPresentTime = 0.5s;

// Parts of the tile's height.
constexpr float kBackFxSize = 1.7f;
constexpr float kBareIconSize = 0.84f, kBareLetterSize = 0.28f;
// A small tile gives more of its height to the amount, to keep it this large.
constexpr float kLegibleLetters = 42, kLargestBareLetterSize = 0.36f;
constexpr float kBesideLetterSize = 0.55f;

}  // namespace

void IconAmountReward::OnBuild() {
  const float height = GetNode().Size().y;
  _holder = &kit::Group(*this, "Holder");
  _backFx = &kit::Rays(*_holder, kit::Sized(height * kBackFxSize, height * kBackFxSize)).SetActive(false);

  if (_look == Look::Beside) {
    const auto& line =
        kit::IconText(*_holder, Fill(), {}, kit::Style::Number.Sized(height * kBesideLetterSize));
    _icon = &line.Icon();
    _amount = &line.Caption();
  } else {
    const kit::TileParts tile = kit::Tile(*_holder, Fill());
    _icon = &tile.Icon;
    _amount = &tile.Amount;
    if (_look == Look::Bare) {
      tile.Back.SetEnabled(false);
      _icon->GetNode().SetSize(Vec2(height * kBareIconSize));
      // Letters aim at 42 but stay within 0.28 to 0.36 of the height: a tile of 160 gets 44.8, one
      // of 130 gets 42, and one of 100 is held to 36.
      const float letters =
          std::clamp(kLegibleLetters, height * kBareLetterSize, height * kLargestBareLetterSize);
      _amount->SetStyle(kit::Style::Number.Sized(letters));
      _amount->GetNode().Place(Band(Anchor::Bottom, height * kBareLetterSize / 2, height / 2));
    }
  }
  _landing = &kit::Poke(_icon->GetNode());
}

void IconAmountReward::Set(std::string_view amount, const Sprite* icon, bool showBackFx) {
  _backFx->SetActive(showBackFx);
  if (icon) _icon->SetSprite(icon);
  _amount->SetText(amount);
}

void IconAmountReward::Set(int amount, std::string_view prefix, const Sprite* icon, bool showBackFx) {
  Set(std::string(prefix) + std::to_string(amount), icon, showBackFx);
}

void IconAmountReward::Set(const EconomyItemAmount& reward, bool showBackFx) {
  // The amount picks the icon too, so both must come from the same value.
  Set(reward.Key->GetPresentationAmount(reward.Value), reward.Key->GetPresentationIcon(reward.Value),
      showBackFx);
}

void IconAmountReward::PresentFrom(Vec3 startPosition) {
  // Ends a flight that is still under way, whose tweens would pull against the new ones.
  KillTweens(*_holder);
  _holder->SetPosition(startPosition).SetLocalScale(kStartScale);
  // The flight starts at a world position but ends at local zero, the holder's own place in the
  // tile.
  TweenLocalMove(*_holder, Vec3(0), kPresentTime).SetEase(Ease::OutBack);
  TweenScale(*_holder, 1, kPresentTime).SetEase(Ease::OutBack);
  _landing->Play();
}

}  // namespace Vaskel
