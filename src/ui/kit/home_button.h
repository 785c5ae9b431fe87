// The round button with which a feature shows itself on the home view.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/animation/shaker.h"
#include "ui/kit/buttons.h"
#include "ui/kit/readouts.h"

namespace Vaskel::kit {

inline constexpr Vec2 kHomeButtonSize{200, 216};

// Every home button has one. The home view plays them in turn once a level's rewards have arrived.
class HomeButtonJump : public Animation {
 public:
  using Animation::Animation;
};

struct HomeButtonParts {
  Node& Root;

  // The feature is open: its icon on a disc, over a pill for a word or a timer.
  Node& Unlocked;
  SquashButton& Button;
  Image& Icon;
  Node& CaptionPill;
  Label& Caption;
  // A "!" that may be given a count instead. Inactive at first.
  BadgeParts Notification;

  // The same in grey with a padlock. Inactive at first: show it in place of Unlocked.
  Node& Locked;
  SquashButton& LockedButton;
  // "Level 12" once it is given the parameter "LEVEL".
  Label& LockedCaption;
  Shaker& LockedShaker;
};

// The names are those of the two buttons.
HomeButtonParts HomeButton(Host parent, std::string name, std::string_view icon,
                           std::string lockedName = "OnLockedClicked", const Hue& hue = Purple);

}  // namespace Vaskel::kit
