#include "features/road/screens/popup_road_unlock.h"

#include "board/symbols/symbol_scriptable_object.h"
#include "core/audio/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/road/road_config.h"
#include "features/road/screens/popup_road_details.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void PopupRoadUnlock::Setup(const RoadEventConfig& eventConfig) {
  _title->SetTerm(eventConfig.Name);
  _description->SetTerm(eventConfig.Description);
  for (Image* face : _exampleFaces) face->SetSprite(eventConfig.TargetCube->FaceImageSkins.front().FaceImage);
}

void PopupRoadUnlock::OnShowScreen() {
  PopupScreen::OnShowScreen();
  Result = std::make_shared<YesNoResult>(false);
  PlaySound(&SoundCatalogue::PowerUpUnlock);
}

void PopupRoadUnlock::OnStartClick() {
  Result = std::make_shared<YesNoResult>(true);
  TriggerHide();
}

void PopupRoadUnlock::OnInfoClick() {
  UIManager::ShowScreen<PopupRoadDetails>();
}

}  // namespace Vaskel
