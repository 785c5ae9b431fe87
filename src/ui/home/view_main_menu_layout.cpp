/*
 * Builds the home view: the middle with its rays and the next level's shape, the slots and columns
 * that the features fill, and the row with the play button. The slots are null until OnBuild has
 * run, so nothing can be put into them earlier. OnBuild places the large areas and leaves the
 * lowest row to BuildPlayRow.
 */
#include "economy/win_streak/win_streak_badge.h"
#include "ui/home/next_level_shape.h"
#include "ui/home/view_main_menu.h"
#include "ui/kit/home_button.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

// Between the road banner and the chapter bar.
constexpr Insets kMiddle{.Top = 400, .Bottom = 700};
constexpr Vec2 kPlaySize{600, 220};

// The side is 0 for the left edge and 1 for the right, and serves as anchor, pivot and blend at
// once: Lerp gives 22 or -22, so either column stands 22 units in from its edge.
Node& AddColumn(Node& view, float side) {
  constexpr Vec2 kSize = kit::kHomeButtonSize;
  const Placement placement{.AnchorMin = {side, 1},
                            .AnchorMax = {side, 1},
                            .Pivot = {side, 1},
                            .Position = {Lerp(22.0f, -22.0f, side), -kMiddle.Top - 14},
                            .Size = {kSize.x, 4 * kSize.y}};
  return kit::Column(view, placement, 14).Align(Anchor::Top).GetNode();
}

}  // namespace

void ViewMainMenu::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  Node& view = GetNode();
  ThemeSprite(kit::Backdrop(view), ThemeKey::difficulty_gameplay_bg);

  Node& middle = kit::Group(view, "Middle", Fill(kMiddle));
  kit::Rays(middle, Centered({0, 0}, {1150, 1150}), kWhite.WithAlpha(0.3f));
  kit::Sparkles(middle, Centered({0, 0}, {640, 720}));
  middle.AddChild<NextLevelShape>("Shape", Fill({.Left = 220, .Top = 50, .Right = 220}));
  _middle = &middle;

  kit::PushButton(view, "OnOptionsClick", At(Anchor::TopRight, {-88, -94}, {120, 126}), kit::Blue, {},
                  "glyphs/gear")
      .OnClick.Subscribe(this, &ViewMainMenu::OnOptionsClick);

  // Placed by its middle, the slot ends 284 + 90 = 374 units down, clear of the middle part, which
  // starts at 400.
  RoadSlot = &kit::Group(view, "RoadSlot", At(Anchor::Top, {0, -284}, {900, 180}));
  LeftColumn = &AddColumn(view, 0);
  RightColumn = &AddColumn(view, 1);
  // Its top is at 630 + 60 = 690, just below the middle part's end at 700.
  ChapterSlot = &kit::Group(view, "ChapterSlot", At(Anchor::Bottom, {0, 630}, {680, 120}));
  BuildPlayRow();
}

void ViewMainMenu::BuildPlayRow() {
  LayoutGroup& row = kit::Row(*this, Band(Anchor::Bottom, 410, kPlaySize.y), 32);
  DailySlot = &kit::Group(row, "DailySlot", kit::Sized(200, kPlaySize.y)).SetActive(false);
  _LevelButton = &kit::Group(row, "LevelButton", Centered({0, 0}, kPlaySize));

  // Each movement has a node of its own: the pop on _LevelButton, the poke here and the pulse one
  // level further in. On a shared node they would overwrite one another.
  Node& poked = kit::Group(*_LevelButton, "Poked");
  PokeWhenReady(kit::Poke(poked));
  Node& pulsing = kit::Group(poked, "Pulsing");
  kit::Pulse(pulsing, 1.03f, 1.8s);
  auto& play = kit::PushButton(pulsing, "PlayButton", Fill(), kit::Green, "Home/Level").NeverGrey();
  play.OnClick.Subscribe(this, &ViewMainMenu::OnPlayPress);
  PlayButton = &play;
  play.Content().AddChild<WinStreakBadge>("WinStreakBadge", At(Anchor::TopRight, {-14, -14}, {150, 150}));

  Node& hard = kit::Group(play, "Hard", At(Anchor::Top, {0, 6}, {300, 74})).SetActive(false);
  kit::Capsule(hard, Fill(), kit::Red.Of("ui/badge"));
  kit::IconText(hard, Fill(Insets::Sides(24, 10)), "icons/flame", kit::Style::Small)
      .Caption()
      .SetTerm("Home/Hard");
  // It sits on the play button and not on the badge, so that it stays active while the badge is
  // hidden.
  play.GetNode().Add<ThemeSwitcherVisibility>(ThemeSwitcherVisibility::Holders{{Theme::Hard, hard}},
                                              ThemeSource::CurrentLevel);
}

}  // namespace Vaskel
