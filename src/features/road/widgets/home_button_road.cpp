/*
 * Shows a home button while a live event waits to be joined. RefreshVisuals decides visibility,
 * title and icon together; the menu's begin, the config's StateUpdatedEvent and a poll each second
 * lead to it.
 */
#include "features/road/widgets/home_button_road.h"

#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "features/road/road_system.h"
#include "features/road/screens/popup_road_details.h"
#include "ui/kit/home_button.h"
#include "ui/kit/motions.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kRefreshDelay = 500ms, kFollowInterval = 1s;

// The event to invite to: the live one, until the player has joined it.
const RoadEventConfig* InvitingEvent(const RoadEventInfo& info) {
  // Null in two cases: the player has joined, or there is no event and info.Event is null itself.
  return info ? nullptr : info.Event;
}

}  // namespace

void HomeButtonRoad::OnBuild() {
  const kit::HomeButtonParts parts = kit::HomeButton(*this, "OnJoinRoadClick", {});
  parts.Button.OnClick.Subscribe(this, &HomeButtonRoad::OnClick);
  kit::PokeEvery(parts.Icon.GetNode());
  _eventTitle = &parts.Caption;
  _icon = &parts.Icon;
}

void HomeButtonRoad::OnStart() {
  GetNode().SetActive(false);
  auto& states = Get<StateMachine>();
  states.Menu.SubscribeBegin(this, &HomeButtonRoad::OnMenuBegin);
  // The menu may have begun before this button started, and then its signal has already passed.
  if (states.IsIn(states.Menu)) OnMenuBegin();
  Get<RoadSystem>().Config().StateUpdatedEvent.Subscribe(this, &HomeButtonRoad::RefreshVisuals);
  // Hidden or not, so that it comes back with the run.
  _following = InvokeRepeating(*this, kFollowInterval, kFollowInterval, [this] { FollowTheWindow(); });
}

// Only reads: the saved run is the system's to switch.
void HomeButtonRoad::FollowTheWindow() {
  auto& states = Get<StateMachine>();
  if (!states.IsIn(states.Menu)) return;
  // Compares with what is on show, so an unchanged event costs no refresh.
  if (InvitingEvent(Get<RoadSystem>().GetActiveEventInfo()) != _shownEvent) RefreshVisuals();
}

Task<> HomeButtonRoad::OnMenuBegin() {
  co_await Delay(kRefreshDelay);
  // Reads the system after the wait, so the button shows the state of this moment and not that of
  // the menu's start.
  RefreshVisuals();
}

void HomeButtonRoad::RefreshVisuals() {
  // Stored before the early return, so that a hidden button remembers null and the poll notices
  // when an event comes back.
  _shownEvent = InvitingEvent(Get<RoadSystem>().GetActiveEventInfo());
  GetNode().SetActive(_shownEvent != nullptr);
  if (!_shownEvent) return;
  _eventTitle->SetTerm(_shownEvent->ShortName);
  _icon->SetSprite(_shownEvent->IconSprite);
}

void HomeButtonRoad::OnClick() {
  auto& road = Get<RoadSystem>();
  // Asks the system again, since _shownEvent may lag behind between two polls.
  if (road.HasActiveEvent()) {
    UIManager::ShowScreen<PopupRoadDetails>();
  } else {
    road.VerifyAndPresentIntro(false, true);
  }
}

}  // namespace Vaskel
