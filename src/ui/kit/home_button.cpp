/*
 * Builds an open and a locked version of the same button under one root and returns references to
 * the parts that callers change later. Both versions get their disc, icon and pill from AddFace,
 * so they line up when one replaces the other. Only the open one starts active, and callers switch
 * the two nodes themselves.
 */
#include "ui/kit/home_button.h"

#include "ui/kit/motions.h"

namespace Vaskel::kit {
namespace {

constexpr float kDiscSize = 176, kIconSize = 124, kPillHeight = 62;

struct Face {
  Image& Disc;
  Image& Icon;
  PillParts Pill;
};

Face AddFace(SquashButton& button, std::string_view icon, const Hue& hue) {
  // The disc takes the top 176 of the 216 units and the pill the bottom 62, so they overlap by 22.
  Image& disc = Picture(button, At(Anchor::Top, {0, -kDiscSize / 2}, Vec2(kDiscSize)), hue.Of("ui/round"));
  return {disc, Picture(disc, Centered({0, 10}, Vec2(kIconSize)), icon),
          Pill(button, Band(Anchor::Bottom, kPillHeight / 2, kPillHeight))};
}

}  // namespace

HomeButtonParts HomeButton(Host parent, std::string name, std::string_view icon, std::string lockedName,
                           const Hue& hue) {
  Node& root = Group(parent, "HomeButton", Centered({0, 0}, kHomeButtonSize));

  Node& unlocked = Group(root, "Unlocked");
  // The jump scales the outer node and a press scales the button's content, so the two can run
  // together without overwriting each other.
  unlocked.Add<HomeButtonJump>(Clips::Poke(unlocked));
  SquashButton& button = BareButton(unlocked, std::move(name), Fill());
  const Face open = AddFace(button, icon, hue);
  const BadgeParts notification = Badge(open.Disc, At(Anchor::TopRight, {-24, -24}, {60, 60}), Red, "!");
  // The pulse starts on enable, so it waits until the badge is shown.
  Pulse(notification.Root.SetActive(false), 1.14f);

  Node& locked = Group(root, "Locked").SetActive(false);
  SquashButton& lockedButton = BareButton(locked, std::move(lockedName), Fill());
  const Face shut = AddFace(lockedButton, icon, Grey);
  shut.Icon.Saturation = 0;
  shut.Icon.SetAlpha(0.55f);
  Picture(shut.Disc, At(Anchor::TopRight, {-28, -34}, {80, 80}), "icons/padlock");
  // The level stays blank until the caller sets the parameter.
  shut.Pill.Value.SetTerm("Home/UnlockLevel", {{"LEVEL", ""}});

  return {.Root = root,
          .Unlocked = unlocked,
          .Button = button,
          .Icon = open.Icon,
          .CaptionPill = open.Pill.Root,
          .Caption = open.Pill.Value,
          .Notification = notification,
          .Locked = locked,
          .LockedButton = lockedButton,
          .LockedCaption = shut.Pill.Value,
          .LockedShaker = locked.Add<Shaker>()};
}

}  // namespace Vaskel::kit
