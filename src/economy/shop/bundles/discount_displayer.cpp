/*
 * Builds a tilted, pulsing seal whose label has a blank value until Setup fills it in, so that 25
 * reads as 25%.
 */
#include "economy/shop/bundles/discount_displayer.h"

#include <fmt/format.h>

#include "ui/kit/kit.h"

namespace Vaskel {

void DiscountDisplayer::OnBuild() {
  constexpr float kTilt = 12;
  // Read once, as the badge is built: a height of 160 gives lettering of 43.2.
  const float height = GetNode().Size().y;
  Node& seal = kit::Picture(*this, Fill(), "shop/seal").GetNode();
  seal.SetLocalRotation(FromEuler({0, 0, kTilt}));
  kit::Pulse(seal, 1.07f, 1.6s);
  _labelParam = &kit::Term(seal, Fill(Insets::All(height * 0.11f)), kit::Style::Number.Sized(height * 0.27f),
                           "Shop/Discount", {{"value", ""}});
  _labelParam->SetMaterial(kit::Outlined(kit::Red.Line));
}

void DiscountDisplayer::Setup(int discount) {
  if (discount == 0) {
    SetActive(false);
  } else {
    _labelParam->SetParameter("value", fmt::format("{}%", discount));
  }
}

}  // namespace Vaskel
