// The timed sale: one of three bundles, or all of them at once.
#pragma once

#include <vector>

#include "ui/screens/popup_screen.h"

namespace Vaskel {

class BundleBuyItem;
class BuyButtonWrapper;
class DurationTimerDisplayer;
struct ImpulseOfferDefinitionSO;

class PopupImpulseOffer : public PopupScreen {
 public:
  void Setup(const ImpulseOfferDefinitionSO& impulseOffer);
  void OnPurchased();

 protected:
  void OnBuild() override;

 private:
  std::vector<BundleBuyItem*> _bundleBuyItems;
  BuyButtonWrapper* _summedBuyButton = nullptr;
  DurationTimerDisplayer* _timerDisplayer = nullptr;
};

}  // namespace Vaskel
