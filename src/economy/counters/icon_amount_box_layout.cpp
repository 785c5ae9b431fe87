/*
 * Builds the counter from a pill with icon and text, adds the amount's animation and the add
 * button, and leaves the box hidden for Switch to open.
 */
#include "economy/counters/icon_amount_box.h"
#include "economy/fly/animated_amount_text.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Vec2 kAddSize{88, 88};

}  // namespace

void IconAmountBox::OnBuild() {
  const kit::PillParts pill = kit::Pill(*this, Fill(), _look.Icon, {}, kAddSize.x * 0.8f);
  _icon = &pill.Icon;
  _capsuleText = &pill.Value;
  Label* amount = _capsuleText;
  // The amount moves to a label on the icon, and _capsuleText stays free for a subclass.
  if (_look.AmountOnIcon) amount = &kit::Text(*_icon, Fill({14, 10, 14, 16}), kit::Style::Number.Sized(50));
  _animatedAmount = &GetNode().Add<AnimatedAmountText>(
      AnimatedAmountText::Parts{.Text = amount,
                                .IconScaler = &_icon->GetNode(),
                                .Settings = _look.Flight,
                                .RewardPrefab = FlyReward::Template(_look.Icon, _look.ArriveSound)});

  auto& add = kit::RoundButton(*this, "OnAddClick", At(Anchor::Right, {-22, -2}, kAddSize), kit::Green,
                               "glyphs/plus");
  add.OnClick.Subscribe(this, &IconAmountBox::OnAddClick);
  _addButtonHolder = &add.GetNode();
  // Until SetCollectTransform names another point, this is the box itself.
  _collectTransform = GetNode();
  // Scale 0 is where the growth in Switch begins.
  GetNode().SetLocalScale(0).SetActive(false);
}

}  // namespace Vaskel
