/*
 * Lays out what the sale popups share: a themed frame, a showcase with the icon and description,
 * and the coins button in row 0. A subclass calls BuildSale while it builds, then adds its own
 * parts to the frame it gets back.
 */
#include "economy/power_ups/popups/popup_buy_power_up.h"
#include "economy/shop/buy_item_button.h"
#include "ui/kit/kit.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

constexpr float kShowcaseHeight = 360;
constexpr Vec2 kButtonSize{660, 160};

}  // namespace

kit::PopupParts PopupBuyPowerUp::BuildSale() {
  _needsCoinsBar = true;
  _pauseTutorial = true;
  const kit::PopupParts frame = BuildFrame({.Size = kFrameSize});
  ThemePopup(frame);
  _title = &frame.Title;

  Image& showcase = kit::Well(frame.Content, Band(Anchor::Top, -kShowcaseHeight / 2, kShowcaseHeight));
  Image& picture = kit::Frame(showcase, At(Anchor::Left, {176, -4}, {312, 326}));
  kit::Rays(picture, kit::Sized(300, 300));
  _icon = &kit::Picture(picture, kit::Sized(220, 220), {});
  kit::Bob(_icon->GetNode());
  kit::Sparkles(picture, Fill(Insets::All(40)));
  _description = &kit::Term(showcase, Fill({358, 24, 24, 24}), kit::Style::Body.Sized(50), {});

  _coinsBuyButton = &AddBuyButton(frame, "_coinsBuyButton", 0);
  return frame;
}

BuyItemButton& PopupBuyPowerUp::AddBuyButton(const kit::PopupParts& frame, std::string name, int row) {
  // Rows start 30 below the showcase and each button is centred in its row: row 0 lies at 390 plus
  // half a pitch, row 1 at 390 plus one and a half.
  const float drop = kShowcaseHeight + 30 + (static_cast<float>(row) + 0.5f) * kButtonPitch;
  return frame.Content.AddChild<BuyItemButton>(std::move(name), At(Anchor::Top, {0, -drop}, kButtonSize));
}

}  // namespace Vaskel
