/*
 * Builds the button's node tree, sized from its own node, and fills the pointers that the button's
 * other methods use. The locked and open looks are both built here and lie in one tile;
 * RefreshState later switches between them, so nothing is created when the state changes.
 */
#include "economy/effects/game_effect_fly_reward.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/power_ups/game_effect_button.h"
#include "engine/animation/shaker.h"
#include "engine/ui/mask.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void GameEffectButton::OnBuild() {
  const Vec2 size = GetNode().Size();
  // Measures below are for a height of 190 and scale with it: a node 95 high has a unit of 0.5,
  // and its picture is 73 wide instead of 146.
  const float unit = size.y / 190;
  const Placement picture = Centered(Vec2(0, 10) * unit, Vec2(146 * unit));

  Node& body = kit::Group(*this, "Body");
  _lockedUiShaker = &body.Add<Shaker>();
  _button = _tile = &kit::PushButton(body, "_button", Fill(), kit::Purple).NeverGrey();
  _button->OnClick.Subscribe(this, &GameEffectButton::OnClick);
  _bgLocked = &kit::Picture(*_tile, Fill(), "ui/button_grey", Color::Hex(0x9A9CE0));

  Node& emblem = kit::Group(*_tile, "Emblem", picture);
  _activeUiShaker = &emblem.Add<Shaker>();
  // Nested nodes keep the motions apart: the emblem shakes, the hop is poked by the sheen's clip,
  // and the icon is scaled by a press, so none overwrites another's values.
  Node& hop = kit::Group(emblem, "Hop");
  _icon = &kit::Picture(hop, Fill(), {});

  Node& locked = kit::Group(*_tile, "Locked");
  _iconLocked = &kit::Picture(locked, picture, {}, kWhite.WithAlpha(0.35f));
  _iconLocked->Saturation = 0;
  kit::Picture(locked, Centered(Vec2(0, 18) * unit, Vec2(96 * unit)), "icons/padlock");
  Image& tag = kit::Capsule(locked, Band(Anchor::Bottom, 20 * unit, 56 * unit, 4), "ui/pill");
  // The level stays blank until RefreshState sets the parameter.
  _unlockAt = &kit::Term(tag, Fill(Insets::Sides(16, 0)), kit::Style::Small.Sized(35 * unit),
                         "Home/UnlockLevel", {{"LEVEL", ""}});

  // The mask hides the shine outside this window. It travels from one full width left of the
  // centre to one full width right, -200 to 200 on a tile 200 wide, so it starts and ends out of
  // sight.
  Node& window = kit::Group(*_tile, "SheenWindow", Fill({16, 10, 16, 26}));
  window.Add<Mask>();
  Image& shine = kit::Picture(window, Centered({-size.x, 0}, size * Vec2(0.55f, 1.4f)), "shapes/shine",
                              kWhite.WithAlpha(0.75f));
  shine.Fitting = Image::Fit::Stretch;
  Node& sheen = shine.GetNode().SetLocalRotation(AngleAxis(-20, kForward));
  _sheenAnimation = &GetNode().Add<Animation>(
      kit::Clips::Poke(hop).Animate(sheen, Channel::X, {{0, -size.x}, {0.7f, size.x}}));

  // The three badges fill this same holder, one over the other, and rely on RefreshState to show
  // no more than one.
  _buttonsHolder =
      &kit::Group(*_tile, "Faces", At(Anchor::BottomRight, Vec2(-18, 22) * unit, Vec2(86 * unit)));
  _buttonAdd = &kit::GlyphBadge(*_buttonsHolder, Fill(), kit::Green, "glyphs/plus");
  _buttonInfinity = &kit::GlyphBadge(*_buttonsHolder, Fill(), kit::Gold, "glyphs/infinity");
  const kit::BadgeParts count = kit::Badge(*_buttonsHolder, Fill(), kit::Gold);
  count.Count.SetStyle(count.Count.Style().Sized(52 * unit));
  _buttonCount = &count.Root;
  _animatedAmount = &GetNode().Add<AnimatedAmountText>(
      AnimatedAmountText::Parts{.Text = &count.Count,
                                .IconScaler = &emblem,
                                .Settings = &FlySettings::kItems,
                                .RewardPrefab = GameEffectFlyReward::Template()});
}

}  // namespace Vaskel
