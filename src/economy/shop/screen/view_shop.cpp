#include "economy/shop/screen/view_shop.h"

#include "core/state/state_machine.h"
#include "economy/shop/screen/shop_displayer.h"

namespace Vaskel {

void ViewShop::OnShowScreen() {
  const bool atHome = _stateMachine->IsIn(_stateMachine->Menu);
  _canAddLives = atHome;
  FitTo(atHome);
  BaseMenuScreen::OnShowScreen();
  _shopDisplayer->OnShowed();
}

// A shop that is only covered comes back without being opened again, so it keeps its list.
void ViewShop::OnBaseScreenHidden(BaseScreen& screen) {
  BaseMenuScreen::OnBaseScreenHidden(screen);
  if (!IsOpen()) _shopDisplayer->OnHide();
}

}  // namespace Vaskel
