#include "economy/shop/screen/shop_displayer.h"
#include "economy/shop/screen/view_shop.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Vec2 kAwningPiece{240, 270};
// Enough for the widest screen.
constexpr int kAwningPieces = 9;
// The list ends out of sight: under the awning, and under the bottom menu's bar.
constexpr float kListTop = 190, kListBottomAtHome = 150;

}  // namespace

void ViewShop::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  _canAddCoins = false;
  _pauseTutorial = true;
  kit::Backdrop(*this);
  _shopDisplayer = &GetNode().AddChild<ShopDisplayer>("List", Fill());

  // The pieces overlap a little, so that no seam shows at any scale.
  auto& awning = kit::Row(*this, Band(Anchor::Top, 2 - kAwningPiece.y / 2, kAwningPiece.y), -4);
  awning.GetNode().Add<TouchArea>();
  for (int i = 0; i < kAwningPieces; ++i) kit::Picture(awning, Centered({0, 0}, kAwningPiece), "shop/awning");

  _closeButton = &kit::CloseButton(*this, "_closeButton", At(Anchor::TopRight, {-88, -94}, {124, 124}));
  _closeButton->OnClick.Subscribe(this, &ViewShop::TriggerHide);
  SetBackButton(*_closeButton);
}

void ViewShop::FitTo(bool atHome) {
  _closeButton->GetNode().SetActive(!atHome);
  _shopDisplayer->GetNode().Place(Fill({.Top = kListTop, .Bottom = atHome ? kListBottomAtHome : 0}));
}

}  // namespace Vaskel
