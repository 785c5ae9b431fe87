// A look of the game: sprites, text materials and colours by key.
#pragma once

#include <map>
#include <variant>

#include "core/namespaces.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace Vaskel {

enum class Theme {
  Normal = 0,
  Hard = 1,
  RoadTripToTheMoon = 2,
  RoadTeaTime = 3,
  RoadLuckyCharm = 4,
  RoadChristmas = 5,
  RoadNewYear = 6,
  DailyPuzzle = 7,
  RoadFarmTime = 8,
  RoadTopChef = 9,
  RoadToysJourney = 10,
  RoadChineseNewYear = 11,
  RoadValentines = 12,
  RoadSaintPatrick = 13,
  RoadEasterTimes = 14,
  RoadSummerCelebration = 15,
  RoadOlympicTimes = 16,
  RoadOctoberFest = 17,
  RoadHalloween = 18,
  RoadDiwali = 19,
};

// A level's theme fills the keys below 100, and a road event's the others.
enum class AssetsCollectionKeys {
  difficulty_game_bar_frame = 0,
  difficulty_gameplay_bg = 1,
  difficulty_window_base = 2,
  difficulty_gameplay_top_panel = 3,
  difficulty_gameplay_top_panel_cell = 4,
  difficulty_ribbon = 5,
  difficulty_window_close = 6,
  difficulty_bar_yellow = 7,
  difficulty_text_description_color = 8,
  difficulty_tray_slot = 9,
  difficulty_bar_track = 10,
  difficulty_well = 11,
  difficulty_card = 12,
  difficulty_title_text_mat = 50,
  difficulty_popup_celegration_text_mat = 51,
  road_event_window_bar = 100,
  road_event_bar_frame = 101,
  road_event_window = 102,
  road_event_widget_timer = 103,
  road_event_text_box = 104,
  road_event_window_frame = 105,
  road_event_widget_panel = 106,
  road_event_dot_notactive = 107,
  road_event_ribbon = 108,
  road_event_window_inside = 109,
  road_event_tape = 110,
  road_event_popup_window = 111,
  road_event_coins = 112,
  road_event_icon = 113,
  road_event_close = 114,
  road_title_text_mat = 150,
  road_text_color_saturated = 151,
  road_text_color_desaturated = 152,
  road_popup_celebration_text_mat = 153,
};

class ThemeAssetsCollectionScriptableObject {
 public:
  using Asset = std::variant<const Sprite*, TextMaterial>;

  // T is const Sprite* or TextMaterial. A missing key throws, and so does the wrong T.
  template <class T>
  T Get(AssetsCollectionKeys key) const {
    return std::get<T>(Assets.at(key));
  }
  Color GetColor(AssetsCollectionKeys key) const { return ColorAssets.at(key); }

  Vaskel::Theme Theme = Vaskel::Theme::Normal;
  std::map<AssetsCollectionKeys, Asset> Assets;
  std::map<AssetsCollectionKeys, Color> ColorAssets;
};

}  // namespace Vaskel
