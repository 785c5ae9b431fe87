/*
 * Fills the invitation from an event's config and answers the start press through Result. Setup
 * keeps a pointer to the config and not a copy, so the config has to outlive the popup.
 */
#include "features/road/screens/popup_road_unlock.h"

#include "board/symbols/symbol_scriptable_object.h"
#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/road/road_config.h"
#include "features/road/road_system.h"
#include "features/road/screens/popup_road_details.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void PopupRoadUnlock::Setup(const RoadEventConfig& eventConfig) {
  _event = &eventConfig;
  _title->SetTerm(eventConfig.Name);
  _description->SetTerm(eventConfig.Description);
  // Needs a target cube with at least one skin, as front() has no meaning on an empty list.
  for (Image* face : _exampleFaces) face->SetSprite(eventConfig.TargetCube->FaceImageSkins.front().FaceImage);
}

void PopupRoadUnlock::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // A fresh answer for each showing, so that leaving without the start press doesn't hand back an
  // earlier one.
  Result = std::make_shared<RoadJoinResult>();
  PlaySound(&SoundCatalogue::PowerUpUnlock);
}

// The popup may have been left open past the end of the event's run: the press joins the run that is live
// now.
void PopupRoadUnlock::OnStartClick() {
  auto answer = std::make_shared<RoadJoinResult>();
  // Comparing pointers means that a different event, live by now, also counts as over.
  if (const RoadEventConfig* live = Get<RoadSystem>().HasAvailableEvent(); live && live == _event) {
    answer->Accepted = true;
    answer->Run = live->UniqueLiveID();
  } else {
    answer->EventOver = true;
  }
  Result = std::move(answer);
  TriggerHide();
}

void PopupRoadUnlock::OnInfoClick() {
  UIManager::ShowScreen<PopupRoadDetails>();
}

}  // namespace Vaskel
