/*
 * Builds a popup from the back forwards: the dimmer with its background button, then the frame,
 * then a panel that carries the content, the ribbon and the close button.
 */
#include "ui/kit/popup_frame.h"

#include "ui/kit/motions.h"

namespace Vaskel::kit {
namespace {

constexpr Insets kContentMargin{60, 120, 60, 90};
constexpr float kRibbonHeight = 176;
constexpr float kRibbonMargin = 84;
constexpr float kRibbonDrop = 12;

}  // namespace

PopupParts PopupFrame(Host parent, const PopupLook& look) {
  auto& background = Dimmer(parent).GetNode().AddChild<Button>(look.BackgroundName, Fill());
  background.SetEnabled(!look.BackgroundName.empty());

  Node& frame = Group(parent, "Frame");
  Image& panel = Panel(frame, Centered({0, look.Lift}, look.Size));
  // The entrance moves the panel and not the frame, so its children come along and the frame's own
  // transform stays free.
  PopIn(panel.GetNode());
  Node& content = Group(panel, "Content", Fill(kContentMargin));
  const RibbonParts ribbon = Ribbon(panel, Band(Anchor::Top, -kRibbonDrop, kRibbonHeight, kRibbonMargin),
                                    look.Title, look.RibbonHue);
  ButtonWidget& close = CloseButton(panel, look.CloseName);
  // A nameless button is still built, because PopupParts holds references.
  close.GetNode().SetActive(!look.CloseName.empty());
  return {background, frame, panel, ribbon.Cloth, ribbon.Title, close, content};
}

}  // namespace Vaskel::kit
