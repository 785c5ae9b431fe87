// Explains the leagues in three steps.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
}

namespace Vaskel {

class SequenceDisplayer;

// Its result is a YesNoResult that is never accepted.
class PopupLeagueIntro : public PopupScreen {
 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  Node* _tapButton = nullptr;
  Image* _targetIcon = nullptr;
  SequenceDisplayer* _sequenceDisplayer = nullptr;
};

}  // namespace Vaskel
