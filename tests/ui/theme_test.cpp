/*
 * Checks that themed widgets follow the current level's theme, that a faulty theme file is refused
 * with a message naming the file and field, and that each localization accessor yields text. The
 * first test switches one shared theme setting and compares sprites, a colour and visibility after
 * each step.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/content/json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/storage/temporary_folder.h"
#include "support/game_test.h"
#include "ui/localization/script_localization.h"
#include "ui/themes/theme_library.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

using ThemeTest = GameTest;

TEST_F(ThemeTest, SwitchersFollowTheThemeWhileTheyAreEnabledAndLive) {
  Launch();
  ThemeDataSO& current = Config().DifficultyCurrentLevelTheme;
  // With no theme set, the switchers leave the images as they were built, which the check for
  // white relies on.
  current.Set(nullptr);
  constexpr auto kKey = ThemeKey::difficulty_window_base;
  const Image& live = ThemeSprite(Root().AddChild<Image>("Live", {}, "white"), kKey);
  const Image& hidden = ThemeSprite(Root().AddChild<Image>("Hidden", {}, "white"), kKey);
  const Label& label =
      ThemeTextColor(Root().AddChild<Label>("Label"), ThemeKey::difficulty_text_description_color);
  Node& hardOnly = Root().AddChild("HardOnly");
  Root().AddChild<ThemeSwitcherVisibility>(
      "Visibility", {}, ThemeSwitcherVisibility::Holders{{Theme::Hard, hardOnly}}, ThemeSource::CurrentLevel);
  EXPECT_EQ(live.CurrentSprite()->Name, "white");

  current.Set(Config().NormalLevelTheme);
  EXPECT_FALSE(hardOnly.IsActiveSelf());
  auto& once = Root().AddChild<Image>("Once");
  // The last argument turns following off: the image takes the normal panel now and keeps it when
  // the theme turns hard.
  once.GetNode().Add<ThemeSwitcherSpriteFromCollection>(once, kKey, ThemeSource::CurrentLevel, false);
  // Inactive during the change, so it holds the old panel and catches up when it is activated
  // again.
  hidden.GetNode().SetActive(false);

  current.Set(Config().HardLevelTheme);
  EXPECT_EQ(live.CurrentSprite()->Name, "ui/panel_hard");
  EXPECT_EQ(label.Style().Fill,
            Config().HardLevelTheme->GetColor(ThemeKey::difficulty_text_description_color));
  EXPECT_TRUE(hardOnly.IsActiveSelf());
  EXPECT_EQ(once.CurrentSprite()->Name, "ui/panel");
  EXPECT_EQ(hidden.CurrentSprite()->Name, "ui/panel");

  hidden.GetNode().SetActive(true);
  EXPECT_EQ(hidden.CurrentSprite()->Name, "ui/panel_hard");
}

TEST(ThemeLibraryTest, ABadThemeIsRefusedWithItsFileAndField) {
  std::stringstream shipped;
  shipped << std::ifstream(ShippedContentFolder() / "themes/normal.json").rdbuf();
  // Each row swaps the first occurrence of Good in the shipped normal theme for Bad. Good must
  // occur there, since replace throws when find comes back empty-handed. The third row deletes a
  // whole entry.
  const struct {
    std::string Good, Bad, Complaint;
  } kFaults[] = {
      {"ui/ribbon", "ui/ribon", "assets.difficulty_ribbon"},
      {"difficulty_ribbon", "road_event_ribbon", "assets.road_event_ribbon: expected a key of this kind"},
      {R"("difficulty_ribbon": "ui/ribbon",)", "", "difficulty_ribbon"},
      {"#4A2C7A", "ui/ribbon", "assets.difficulty_text_description_color"},
      {"Normal", "Plain", "theme: expected one of Normal"},
  };
  for (const auto& [good, bad, complaint] : kFaults) {
    const TemporaryFolder folder;
    std::string text = shipped.str();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the library reads it.
    std::ofstream(folder.Path() / "odd.json") << text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { ThemeLibrary(folder.Path(), ShippedAssets().Sprites); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("odd.json"), testing::HasSubstr(complaint))));
  }
}

using ScriptLocalizationTest = EngineTest;

TEST_F(ScriptLocalizationTest, EveryAccessorHasItsTermAndFollowsTheLanguage) {
// The included list expands this macro once per term, giving a check for each, with the key
// printed on failure.
#define PLUCK_TERM(Category, Name, key) EXPECT_NE(ScriptLocalization::Category::Name(), "") << (key);
#include "ui/localization/script_terms.inc"
#undef PLUCK_TERM
  Localization::Current().SetLanguage("French");
  EXPECT_EQ(ScriptLocalization::Leagues::name_skip_button(), "Passer");
}

}  // namespace
}  // namespace Vaskel
