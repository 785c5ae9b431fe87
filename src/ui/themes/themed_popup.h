// Makes a popup's frame follow the level's theme.
#pragma once

#include "ui/kit/popup_frame.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {

inline void ThemePopup(const kit::PopupParts& frame) {
  ThemeSprite(frame.Panel, ThemeKey::difficulty_window_base);
  ThemeSprite(frame.Ribbon, ThemeKey::difficulty_ribbon);
  ThemeSprite(frame.Close.Face(), ThemeKey::difficulty_window_close);
  ThemeTextMaterial(frame.Title, ThemeKey::difficulty_title_text_mat);
}

}  // namespace Vaskel
