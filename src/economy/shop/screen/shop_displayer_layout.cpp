/*
 * Makes the parts that ShopDisplayer's list is put together from: the scroll view, the headings,
 * the item grid, its cards and the button for more.
 */
#include "economy/shop/buy_item_button.h"
#include "economy/shop/screen/shop_displayer.h"
#include "economy/shop/store_item.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Vec2 kItemCard{316, 450};

}  // namespace

void ShopDisplayer::OnBuild() {
  _scrollRect = &kit::ScrollList(*this, Fill(), 34, 90);
}

void ShopDisplayer::AddHeading(std::string_view term) {
  kit::Ribbon(*_scrollRect, kit::Sized(720, 140), term, kit::Gold);
}

Node& ShopDisplayer::AddItemGrid() {
  // The size starts at zero and follows the cards, which are added after the grid is returned.
  return kit::Grid(*_scrollRect, kit::Sized(0, 0), 3, kItemCard, Vec2(21)).FitContent().GetNode();
}

void ShopDisplayer::AddMoreButton() {
  kit::PushButton(*_scrollRect, "_moreButton", kit::Sized(620, 160), kit::Blue, "Shop/More")
      .OnClick.Subscribe(this, [this] { Setup(Form::Full); });
}

BuyItemButton& ShopDisplayer::AddItemCard(Node& grid, const StoreItem& item) {
  Node& card = kit::Card(grid, Centered({0, 0}, kItemCard)).GetNode();
  kit::Glow(card, At(Anchor::Top, {0, -130}, {300, 260}));
  // The icon starts without a sprite. The button gets pointers to both widgets, which lie beside
  // it in the card, so the card is the parent that the purchase setup is given.
  const BuyItemButton::Details details{
      .Icon = &kit::Picture(card, At(Anchor::Top, {0, -124}, {200, 200}), {}),
      .MainText = &kit::Text(card, Band(Anchor::Top, -252, 76, 24), kit::Style::Heading)};
  return card.AddChild<BuyItemButton>(item.ID, Band(Anchor::Bottom, 98, 112, 24), details);
}

}  // namespace Vaskel
