// Explains the leagues in three steps.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
}

namespace Vaskel {

struct RoadEventConfig;
class SequenceDisplayer;

// Its result is a YesNoResult that is never accepted.
class PopupLeagueIntro : public PopupScreen {
 public:
  // Shows the event's item as the thing to collect.
  void Setup(const RoadEventConfig& eventConfig);

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  Node* _tapButton = nullptr;
  Image* _targetIcon = nullptr;
  SequenceDisplayer* _sequenceDisplayer = nullptr;
};

}  // namespace Vaskel
