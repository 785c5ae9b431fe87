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

constexpr Seconds kRefreshDelay = 500ms;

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
  if (states.IsIn(states.Menu)) OnMenuBegin();
  Get<RoadSystem>().Config().StateUpdatedEvent.Subscribe(this, &HomeButtonRoad::RefreshVisuals);
}

Task<> HomeButtonRoad::OnMenuBegin() {
  co_await Delay(kRefreshDelay);
  RefreshVisuals();
}

void HomeButtonRoad::RefreshVisuals() {
  const RoadEventInfo info = Get<RoadSystem>().GetActiveEventInfo();
  GetNode().SetActive(info.Event && !info);
  if (!info.Event) return;
  _eventTitle->SetTerm(info.Event->ShortName);
  _icon->SetSprite(info.Event->IconSprite);
}

void HomeButtonRoad::OnClick() {
  auto& road = Get<RoadSystem>();
  if (road.HasActiveEvent()) {
    UIManager::ShowScreen<PopupRoadDetails>();
  } else {
    road.VerifyAndPresentIntro(false, true);
  }
}

}  // namespace Vaskel
