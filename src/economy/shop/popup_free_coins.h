// Offers a few coins for an ad.
#pragma once

#include "ui/screens/popup_screen.h"

namespace Vaskel {

class EconomyAdItemSO;
class IconAmountReward;

class PopupFreeCoins : public PopupScreen {
 public:
  Task<> OnRewardedCompleted();

 private:
  void OnBuild() override;
  void OnShowScreen() override;

  IconAmountReward* _iconAmount = nullptr;
  Node* _adButton = nullptr;
  const EconomyAdItemSO* _freeCoinsStoreItem = nullptr;
};

}  // namespace Vaskel
