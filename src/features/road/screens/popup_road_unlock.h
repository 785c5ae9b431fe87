// Invites the player to a road event. It answers with a YesNoResult.
#pragma once

#include <vector>

#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

struct RoadEventConfig;

class PopupRoadUnlock : public PopupScreen {
 public:
  void Setup(const RoadEventConfig& eventConfig);
  void OnStartClick();
  void OnInfoClick();

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  void BuildExample(Node& box);

  Label* _title = nullptr;
  Label* _description = nullptr;
  std::vector<Image*> _exampleFaces;
};

}  // namespace Vaskel
