// Invites the player to a road event. It answers with a RoadJoinResult.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/hide_result.h"

#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

struct RoadEventConfig;

// Accepted with the run that was live at the press. A join pressed once the event has ended joins nothing.
struct RoadJoinResult : YesNoResult {
  std::string Run;
  bool EventOver = false;
};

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

  const RoadEventConfig* _event = nullptr;
  Label* _title = nullptr;
  Label* _description = nullptr;
  std::vector<Image*> _exampleFaces;
};

}  // namespace Vaskel
