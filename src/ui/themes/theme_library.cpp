/*
 * Turns each theme file into a collection of sprites, text materials and colours, and keeps the
 * collections by file name. The table kSlots drives both halves of the work: it decides which
 * names a file may use, and how the value under each is read. A theme may lean on a shared file
 * for what it doesn't set itself. LoadThemes builds the library first and then looks up in it the
 * three themes that the game can't do without.
 */
#include "ui/themes/theme_library.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "engine/content/json.h"
#include "engine/render/sprite_atlas.h"

namespace Vaskel {
namespace {

enum class SlotKind { Sprite, Material, Colour };

// Ties the name that a content file uses to its key and to the way its value is read.
struct Slot {
  std::string_view Name;
  AssetsCollectionKeys Key;
  SlotKind Kind;
};

// The name is the enumerator's own spelling, so renaming an enumerator also renames the key that
// content files must use.
#define SLOT(key, kind)                             \
  Slot {                                            \
    #key, AssetsCollectionKeys::key, SlotKind::kind \
  }
// A new key needs a line here as well as in the enum. Without one, RefuseStrayKeys rejects it in a
// file and ReadTheme never fills it.
constexpr Slot kSlots[] = {
    SLOT(difficulty_game_bar_frame, Sprite),
    SLOT(difficulty_gameplay_bg, Sprite),
    SLOT(difficulty_window_base, Sprite),
    SLOT(difficulty_gameplay_top_panel, Sprite),
    SLOT(difficulty_gameplay_top_panel_cell, Sprite),
    SLOT(difficulty_ribbon, Sprite),
    SLOT(difficulty_window_close, Sprite),
    SLOT(difficulty_bar_yellow, Sprite),
    SLOT(difficulty_text_description_color, Colour),
    SLOT(difficulty_tray_slot, Sprite),
    SLOT(difficulty_bar_track, Sprite),
    SLOT(difficulty_well, Sprite),
    SLOT(difficulty_card, Sprite),
    SLOT(difficulty_title_text_mat, Material),
    SLOT(difficulty_popup_celegration_text_mat, Material),
    SLOT(road_event_window_bar, Sprite),
    SLOT(road_event_bar_frame, Sprite),
    SLOT(road_event_window, Sprite),
    SLOT(road_event_widget_timer, Sprite),
    SLOT(road_event_text_box, Sprite),
    SLOT(road_event_window_frame, Sprite),
    SLOT(road_event_widget_panel, Sprite),
    SLOT(road_event_dot_notactive, Sprite),
    SLOT(road_event_ribbon, Sprite),
    SLOT(road_event_window_inside, Sprite),
    SLOT(road_event_tape, Sprite),
    SLOT(road_event_popup_window, Sprite),
    SLOT(road_event_coins, Sprite),
    SLOT(road_event_icon, Sprite),
    SLOT(road_event_close, Sprite),
    SLOT(road_title_text_mat, Material),
    SLOT(road_text_color_saturated, Colour),
    SLOT(road_text_color_desaturated, Colour),
    SLOT(road_popup_celebration_text_mat, Material),
};
#undef SLOT

Theme ReadThemeName(const Json& name) {
  return name.OneOf<Theme>({
      {"Normal", Theme::Normal},
      {"Hard", Theme::Hard},
      {"RoadTripToTheMoon", Theme::RoadTripToTheMoon},
      {"RoadTeaTime", Theme::RoadTeaTime},
      {"RoadLuckyCharm", Theme::RoadLuckyCharm},
      {"RoadChristmas", Theme::RoadChristmas},
      {"RoadNewYear", Theme::RoadNewYear},
      {"DailyPuzzle", Theme::DailyPuzzle},
      {"RoadFarmTime", Theme::RoadFarmTime},
      {"RoadTopChef", Theme::RoadTopChef},
      {"RoadToysJourney", Theme::RoadToysJourney},
      {"RoadChineseNewYear", Theme::RoadChineseNewYear},
      {"RoadValentines", Theme::RoadValentines},
      {"RoadSaintPatrick", Theme::RoadSaintPatrick},
      {"RoadEasterTimes", Theme::RoadEasterTimes},
      {"RoadSummerCelebration", Theme::RoadSummerCelebration},
      {"RoadOlympicTimes", Theme::RoadOlympicTimes},
      {"RoadOctoberFest", Theme::RoadOctoberFest},
      {"RoadHalloween", Theme::RoadHalloween},
      {"RoadDiwali", Theme::RoadDiwali},
  });
}

// True when theme and key are of the same kind. Hard with difficulty_card (12) compares true with
// true and fits; Hard with road_event_window (102) compares true with false and doesn't. A new
// level theme has to join the list here, or it is taken for a road theme.
bool Fills(Theme theme, const Slot& slot) {
  const bool isLevelTheme = theme == Theme::Normal || theme == Theme::Hard || theme == Theme::DailyPuzzle;
  return isLevelTheme == (slot.Key < AssetsCollectionKeys::road_event_window_bar);
}

// Written out, or by its name in the theme's palette.
Color ReadColour(const Json& json, const Json& file) {
  // The palette is the theme's own even when the value comes from the shared file, so one shared
  // entry can take a different colour in each theme. A name that the palette lacks is read as a
  // written colour. The lookup happens once: a palette entry can't name another entry.
  const auto palette = file.Find("palette");
  return (palette ? palette->Find(json.Text()).value_or(json) : json).Colour();
}

TextMaterial ReadMaterial(const Json& json, const Json& file) {
  json.Only({"outline", "outlineWidth", "shadow", "shadowDrop"});
  return {ReadColour(json["outline"], file), json["outlineWidth"].Float(0, 1),
          ReadColour(json["shadow"], file), json["shadowDrop"].Float(0, 1)};
}

void RefuseStrayKeys(const Json& assets, Theme theme) {
  for (const auto& [name, value] : assets.Members()) {
    const Slot* slot = std::ranges::find(kSlots, name, &Slot::Name);
    // The test against the end comes first, because an unknown name has no slot to pass to Fills.
    value.Require(slot != std::end(kSlots) && Fills(theme, *slot), "a key of this kind of theme");
  }
}

ThemeAssetsCollectionScriptableObject ReadTheme(const Json& file, const std::filesystem::path& folder,
                                                const SpriteAtlas& sprites) {
  ThemeAssetsCollectionScriptableObject theme;
  theme.Theme = ReadThemeName(file.Only({"theme", "shared", "palette", "assets"})["theme"]);
  const Json own = file["assets"];
  const auto sharedName = file.Find("shared");
  // With no shared file the theme stands in for it, so the code below needs no special case.
  const Json shared = sharedName ? Json::Load(folder / "shared" / (sharedName->Text() + ".json")) : own;
  RefuseStrayKeys(own, theme.Theme);
  RefuseStrayKeys(shared, theme.Theme);

  for (const Slot& slot : kSlots) {
    if (!Fills(theme.Theme, slot)) continue;
    // The theme's own value wins over the shared one. A key that neither has fails in the lookup
    // on the shared file, which is how an incomplete theme is refused.
    const Json value = (own.Find(slot.Name) ? own : shared)[slot.Name];
    switch (slot.Kind) {
      case SlotKind::Sprite:
        // A sprite is either a plain value or an object with a sprite and a tint. The tint goes
        // under the same key in ColorAssets, where ThemeSwitcherSpriteFromCollection looks for it.
        if (value.IsObject())
          theme.ColorAssets[slot.Key] = ReadColour(value.Only({"sprite", "tint"})["tint"], file);
        // Only the address is kept, so the sprite has to outlive the theme.
        theme.Assets[slot.Key] = &sprites.Read(value.IsObject() ? value["sprite"] : value);
        break;
      case SlotKind::Material: theme.Assets[slot.Key] = ReadMaterial(value, file); break;
      case SlotKind::Colour: theme.ColorAssets[slot.Key] = ReadColour(value, file); break;
    }
  }
  return theme;
}

}  // namespace

ThemeLibrary::ThemeLibrary(const std::filesystem::path& folder, const SpriteAtlas& sprites) {
  for (const auto& [name, file] : Json::LoadAll(folder))
    _themes.emplace(name, ReadTheme(file, folder, sprites));
}

// The result points into the map. Nothing is added after the constructor, so it stays valid as
// long as the library does.
const ThemeAssetsCollectionScriptableObject* ThemeLibrary::Find(std::string_view name) const {
  const auto found = _themes.find(name);
  return found == _themes.end() ? nullptr : &found->second;
}

const ThemeAssetsCollectionScriptableObject& ThemeLibrary::Read(const Json& name) const {
  const auto* theme = Find(name.Text());
  // Fail has to leave by an exception, since the next line dereferences the pointer.
  if (!theme) name.Fail("the name of a file in themes/");
  return *theme;
}

void LoadThemes(GameConfiguration& configuration, const std::filesystem::path& folder,
                const SpriteAtlas& sprites) {
  // Stored before the lookups, because require reads the library through the configuration, which
  // also keeps alive what the pointers refer to.
  configuration.Themes = std::make_shared<ThemeLibrary>(folder, sprites);
  const auto require = [&](const std::string& name) {
    const auto* theme = configuration.Themes->Find(name);
    if (!theme) throw ContentError((folder / (name + ".json")).string() + ": expected this file");
    return theme;
  };
  // These go by file name; the "theme" value inside the file isn't compared with it.
  configuration.NormalLevelTheme = require("normal");
  configuration.HardLevelTheme = require("hard");
  configuration.DailyPuzzleTheme = require("daily");
}

}  // namespace Vaskel
