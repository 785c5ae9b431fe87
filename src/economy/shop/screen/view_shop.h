// The shop: a tab of the bottom menu, which also opens over any popup whose price the player can't pay.
#pragma once

#include "ui/screens/base_menu_screen.h"

namespace Vaskel {

class ShopDisplayer;

class ViewShop : public BaseMenuScreen {
 protected:
  void OnBuild() override;
  void OnShowScreen() override;
  void OnBaseScreenHidden(BaseScreen& screen) override;

 private:
  // Away from home the bottom menu is gone, and a close button leads back.
  void FitTo(bool atHome);

  ShopDisplayer* _shopDisplayer = nullptr;
  Button* _closeButton = nullptr;
};

}  // namespace Vaskel
