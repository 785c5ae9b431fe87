/*
 * Lays out the road popup once and fills it from the current event each time it is shown. The
 * progress bar is set up first, and the event that it returns decides whether the rest is filled
 * or the popup closes again.
 */
#include "features/road/screens/popup_road_details.h"

#include "features/road/road_look.h"
#include "features/road/road_system.h"
#include "features/road/screens/road_vertical_details.h"
#include "features/road/screens/scroll_view_road_vertical_info.h"
#include "features/road/widgets/road_countdown.h"
#include "features/road/widgets/road_reward_progress.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupRoadDetails::OnBuild() {
  _pauseTutorial = true;
  const auto popup = BuildFrame({.Size = {960, 1600}, .Lift = -30}, Closing::ByButtonOrBackground);
  RoadLook::Dress(popup, ThemeKey::road_event_window);
  _titleHeader = &popup.Title;

  Image& banner =
      RoadLook::Picture(popup.Content, Band(Anchor::Top, -90, 180), ThemeKey::road_event_widget_panel);
  _sliderProgress = &banner.GetNode().AddChild<RoadRewardProgress>("Progress", Fill({.Bottom = 12}));
  Label& timer = RoadLook::Timer(banner, At(Anchor::Bottom, {0, 4}, {280, 62}));
  _countdown = &timer.GetNode().Add<RoadCountdown>(timer);

  // The banner takes the top 180, and the timer hangs a little below it, so the list starts at
  // 228.
  _verticalScroll = &popup.Content.AddChild<RoadVerticalDetails>("Details", Fill({.Top = 228})).List();
}

void PopupRoadDetails::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // Countdown and title both use this one event, so they can't disagree. Without it the popup
  // hides before either of them needs it.
  const RoadEventConfig* event = _sliderProgress->Setup().Event;
  // It has ended since the tap.
  if (!event) return TriggerHide();
  _countdown->Follow(event);
  _verticalScroll->UpdateData();
  _titleHeader->SetTerm(event->Name);
}

}  // namespace Vaskel
