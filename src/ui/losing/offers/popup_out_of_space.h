// The tray is full: sells sending its cubes back to the shape.
#pragma once

#include "ui/losing/offers/popup_continue_offer.h"
#include "ui/losing/offers/tray_picture.h"

namespace Vaskel {

class PopupOutOfSpace : public PopupContinueOffer {
 public:
  PopupOutOfSpace() : PopupContinueOffer(LooseReason::OutOfSpace) {}

 protected:
  void OnBuild() override {
    _tray = &BuildOffer("Losing/OutOfSpace", TrayPicture::kHeight).Add<TrayPicture>();
  }
  void ShowWhatItGives() override { _tray->Refresh(); }

 private:
  TrayPicture* _tray = nullptr;
};

}  // namespace Vaskel
