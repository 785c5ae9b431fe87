// The time is up: sells some more.
#pragma once

#include "ui/losing/offers/popup_continue_offer.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class PopupOutOfTime : public PopupContinueOffer {
 public:
  PopupOutOfTime() : PopupContinueOffer(LooseReason::OutOfTime) {}

 protected:
  void OnBuild() override;
  void ShowWhatItGives() override;

 private:
  Label* _addedTime = nullptr;
};

}  // namespace Vaskel
