// Pieces of layout in the colours of the live road event.
#pragma once

#include "ui/kit/popup_frame.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel::RoadLook {

// The theme's picture of that key.
Image& Picture(kit::Host parent, const Placement& placement, ThemeKey key);
// Outlined in the theme's colour.
Label& Title(kit::Host parent, const Placement& placement, const TextStyle& style);
// A pill with a clock. Returns its label.
Label& Timer(kit::Host parent, const Placement& placement);
void Dress(const kit::PopupParts& popup, ThemeKey window);

}  // namespace Vaskel::RoadLook
