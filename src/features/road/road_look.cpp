/*
 * Makes kit pieces and binds their sprites and text materials to keys of the road's theme.
 * Picture, Title and Timer create new pieces, while Dress works on a popup frame that is already
 * built.
 */
#include "features/road/road_look.h"

#include "ui/kit/readouts.h"

namespace Vaskel::RoadLook {

Image& Picture(kit::Host parent, const Placement& placement, ThemeKey key) {
  return ThemeSprite(kit::Picture(parent, placement, {}), key, ThemeSource::Road);
}

Label& Title(kit::Host parent, const Placement& placement, const TextStyle& style) {
  return ThemeTextMaterial(kit::Text(parent, placement, style), ThemeKey::road_title_text_mat,
                           ThemeSource::Road);
}

Label& Timer(kit::Host parent, const Placement& placement) {
  const kit::PillParts pill = kit::Pill(parent, placement, "glyphs/clock");
  ThemeSprite(pill.Back, ThemeKey::road_event_widget_timer, ThemeSource::Road);
  return pill.Value;
}

// Call it once for each frame, as every call adds another inside picture to the panel. That
// picture is created last, so it moves to index 0 to lie beneath what the panel already holds.
void Dress(const kit::PopupParts& popup, ThemeKey window) {
  ThemeSprite(popup.Panel, window, ThemeSource::Road);
  // The tint takes the panel's ivory too, so that is laid over it again.
  Picture(popup.Panel, Fill(), ThemeKey::road_event_window_inside).GetNode().SetSiblingIndex(0);
  ThemeSprite(popup.Ribbon, ThemeKey::road_event_ribbon, ThemeSource::Road);
  ThemeSprite(popup.Close.Face(), ThemeKey::road_event_close, ThemeSource::Road);
  ThemeTextMaterial(popup.Title, ThemeKey::road_title_text_mat, ThemeSource::Road);
}

}  // namespace Vaskel::RoadLook
