// What every popup has: a dimmed screen, a panel that pops in, a ribbon and a close button.
#pragma once

#include <string>
#include <string_view>

#include "ui/kit/buttons.h"

namespace Vaskel::kit {

struct PopupLook {
  // A term. Without one, set Title from code.
  std::string_view Title;
  // Of the panel. The content is 120 narrower and 210 lower.
  Vec2 Size{920, 1000};
  // From the middle of the screen, to leave room for an offer below.
  float Lift = 0;
  Hue RibbonHue = Purple;
  // The names of the two buttons. Without a name the close button is inactive, and the background only stops
  // fingers.
  std::string CloseName = "OnClosePress";
  std::string BackgroundName;
};

struct PopupParts {
  Button& Background;
  // Holds all but the background, at local y 0: the frame holder of a VaskelPopupScreen. It fills the screen.
  Node& Frame;
  Image& Panel;
  Image& Ribbon;
  Label& Title;
  ButtonWidget& Close;
  // The ivory below the ribbon, less a margin.
  Node& Content;
};

PopupParts PopupFrame(Host parent, const PopupLook& look);

}  // namespace Vaskel::kit
