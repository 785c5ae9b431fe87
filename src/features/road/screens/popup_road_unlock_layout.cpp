/*
 * Builds the invitation as one column: a picture stage, the description, an example strip and two
 * buttons. It fills the pointers that Setup writes through, so the build has to come first.
 * Whatever depends on the event's config stays blank until then.
 */
#include "features/road/road_look.h"
#include "features/road/screens/popup_road_unlock.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupRoadUnlock::OnBuild() {
  _pauseTutorial = true;
  const auto popup = BuildFrame({.Size = {920, 1300}});
  RoadLook::Dress(popup, ThemeKey::road_event_popup_window);
  _title = &popup.Title;

  auto& column = kit::Column(popup.Content, Fill());
  Node& stage = RoadLook::Picture(column, kit::Sized(780, 420), ThemeKey::road_event_window_frame).GetNode();
  kit::Rays(stage, Centered({0, 24}, {440, 440}));
  kit::Sparkles(stage, Centered({0, 20}, {680, 300}));
  // Coins and gift stand 250 to either side of the centre. The coins end at -250 + 95 = -155 and
  // the middle icon begins at -120, which leaves 35 between them.
  RoadLook::Picture(stage, Centered({-250, -10}, {190, 190}), ThemeKey::road_event_coins);
  kit::Picture(stage, Centered({250, -10}, {180, 180}), "icons/gift_red");
  kit::Bob(RoadLook::Picture(stage, Centered({0, 36}, {240, 240}), ThemeKey::road_event_icon).GetNode());
  ThemeTextMaterial(
      kit::Term(stage, Band(Anchor::Bottom, 72, 80, 50), kit::Style::Hero.Sized(60), "Road/new"),
      ThemeKey::road_popup_celebration_text_mat, ThemeSource::Road);

  _description = &ThemeTextColor(kit::Text(column, kit::Sized(780, 200), kit::Style::Body.Sized(48)),
                                 ThemeKey::road_text_color_saturated, ThemeSource::Road);
  BuildExample(RoadLook::Picture(column, kit::Sized(780, 190), ThemeKey::road_event_text_box).GetNode());

  // The buttons take 170 + 540 = 710 of the row's 780.
  auto& buttons = kit::Row(column, kit::Sized(780, 190));
  kit::PushButton(buttons, "OnInfoClick", kit::Sized(170, 170), kit::Blue, {}, "glyphs/info")
      .OnClick.Subscribe(this, &PopupRoadUnlock::OnInfoClick);
  kit::PushButton(buttons, "OnStartClick", kit::Sized(540, 170), kit::Green, "Road/start")
      .OnClick.Subscribe(this, &PopupRoadUnlock::OnStartClick);
}

// Three cubes, an arrow and a chest.
void PopupRoadUnlock::BuildExample(Node& box) {
  // Three tiles of 130, the arrow's 110 and the chest's 156 make 656 of the box's 780; a fourth
  // tile would not fit.
  auto& row = kit::Row(box, Fill(), 12);
  for (int cube = 0; cube < 3; ++cube) {
    Image& tile = kit::Picture(row, kit::Sized(130, 140), "ui/tile");
    // The face has no sprite yet. Setup loops over the collected pointers, so it follows the
    // number of tiles made here.
    _exampleFaces.push_back(&kit::Picture(tile, Centered({0, 5}, {120, 120}), {}));
  }
  kit::Picture(row, kit::Sized(110, 76), "glyphs/next", kit::Colors::FaintInk);
  kit::Picture(row, kit::Sized(156, 156), "icons/chest_open_gold");
}

}  // namespace Vaskel
