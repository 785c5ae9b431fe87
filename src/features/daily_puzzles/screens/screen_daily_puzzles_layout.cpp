/*
 * Builds the calendar screen's nodes and connects their presses and swipes to its methods. OnBuild
 * makes the frame of the screen, the chests' slider and the play button, and calls BuildPage for
 * the month's page. The pointers kept here are what SetupForMonth fills with texts, the emblem and
 * the arrows' visibility, so the layout has to be complete before a month is set up.
 */
#include "core/input/swipe_detection.h"
#include "economy/reward_displays/chest_details_tooltip.h"
#include "features/daily_puzzles/screens/calendar_widget.h"
#include "features/daily_puzzles/screens/daily_look.h"
#include "features/daily_puzzles/screens/daily_puzzles_rewards_slider.h"
#include "features/daily_puzzles/screens/screen_daily_puzzles.h"
#include "ui/bars/top_bar.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void ScreenDailyPuzzles::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  Node& view = GetNode();
  kit::Backdrop(view, "ui/backdrop_daily");
  kit::Sparkles(view, Fill());

  auto& home = kit::PushButton(view, "OnButtonHomePress", At(Anchor::TopRight, {-88, -94}, {120, 126}),
                               kit::Blue, {}, "glyphs/home");
  home.OnClick.Subscribe(this, &ScreenDailyPuzzles::OnButtonHomePress);
  _homeButton = &home.GetNode();
  // The home button also serves as the screen's back button, so both ways out go through
  // OnButtonHomePress.
  SetBackButton(home);

  // Lowered by half the top bar's height, which centres the content in the space below the bar.
  Node& content = kit::Group(view, "Content", Centered({0, -TopBar::kHeight / 2}, {1080, 1750}));
  // The tooltip is made before the slider, which takes a reference to it. It hangs on the view and
  // fills it, so it is not bound to the slider's own area.
  auto& tooltip = view.AddChild<ChestDetailsTooltip>("ChestDetails", Fill());

  kit::Term(content, At(Anchor::Top, {0, -32}, {900, 110}), kit::Style::Title, "Daily/Title")
      .SetMaterial(kit::Outlined(DailyLook::kLine));
  _rewardsSlider = &content.AddChild<DailyPuzzlesRewardsSlider>(
      "Rewards", At(Anchor::Top, {0, -310}, {1000, 340}), tooltip);
  BuildPage(content);

  // The group around the button carries the pulse, and it is also the node that SetupForMonth
  // switches off when the current day is not open.
  _playButton = &kit::Group(content, "Play", At(Anchor::Bottom, {0, 124}, {760, 180}));
  kit::Pulse(*_playButton, 1.03f, 1.8s);
  auto& play = kit::PushButton(*_playButton, "PlayButton", Fill(), kit::Green);
  play.OnClick.Subscribe(this, &ScreenDailyPuzzles::OnPlayCurrentPressed);
  _playButtonLabel = &play.Caption();
}

void ScreenDailyPuzzles::BuildPage(Node& parent) {
  // The grid, the ribbon and the arrows are all children of this node, so the punch of a page turn
  // moves them together.
  _page = &kit::Group(parent, "Page", At(Anchor::Top, {0, -1042}, {1020, 950}));
  kit::Panel(*_page, Fill()).SetSprite("ui/panel_daily");
  _calendarWidget =
      &_page->AddChild<CalendarWidget>("Calendar", Fill({.Left = 48, .Top = 92, .Right = 48, .Bottom = 80}));
  _swipes = &_page->Add<SwipeDetection>();
  _swipes->OnSwipeRight.Subscribe(this, &ScreenDailyPuzzles::OnCalendarSwipeRight);
  _swipes->OnSwipeLeft.Subscribe(this, &ScreenDailyPuzzles::OnCalendarSwipeLeft);

  const kit::RibbonParts ribbon = kit::Ribbon(*_page, At(Anchor::Top, {0, -2}, {760, 150}), {});
  ribbon.Cloth.SetSprite("ui/ribbon_daily");
  auto& title = kit::IconText(ribbon.Cloth, Band(Anchor::Top, -60, 84, 80), {}, kit::Style::Button);
  _monthEmblem = &title.Icon();
  _monthTitle = &title.Caption();
  _monthTitle->SetMaterial(kit::Outlined(DailyLook::kLine));

  // The arrows share the swipes' handlers. A swipe to the right pulls in the earlier month, so the
  // left arrow is the one bound to OnCalendarSwipeRight.
  auto& left = kit::RoundButton(*_page, "OnCalendarSwipeRight", At(Anchor::TopLeft, {66, 4}, {120, 120}),
                                kit::Gold, "glyphs/back");
  left.OnClick.Subscribe(this, &ScreenDailyPuzzles::OnCalendarSwipeRight);
  _buttonLeft = &left.GetNode();
  auto& right = kit::RoundButton(*_page, "OnCalendarSwipeLeft", At(Anchor::TopRight, {-66, 4}, {120, 120}),
                                 kit::Gold, "glyphs/next");
  right.OnClick.Subscribe(this, &ScreenDailyPuzzles::OnCalendarSwipeLeft);
  _buttonRight = &right.GetNode();
}

}  // namespace Vaskel
