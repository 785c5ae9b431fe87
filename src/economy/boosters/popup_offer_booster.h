// The start-of-play offer, in which the player chooses the boosters for a level.
#pragma once

#include "economy/boosters/popup_level_offer.h"

namespace Vaskel {

class SOPBoostersDisplay;

class PopupOfferBooster : public PopupLevelOffer {
 public:
  void TriggerHide() override;

  SOPBoostersDisplay& SopBoostersDisplay() const { return *_boostersDisplay; }

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  SOPBoostersDisplay* _boostersDisplay = nullptr;
};

}  // namespace Vaskel
