/*
 * Lays out the out-of-time offer and fills in how many seconds it adds. OnBuild makes the label
 * once, and ShowWhatItGives writes the configured time into it, so it can only run after OnBuild.
 */
#include "ui/losing/offers/popup_out_of_time.h"

#include <string>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/shop_config.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {

void PopupOutOfTime::OnBuild() {
  Node& offer = BuildOffer("Losing/OutOfTime", 490);
  Image& well = ThemeSprite(kit::DarkWell(offer, Band(Anchor::Top, -165, 310)), ThemeKey::difficulty_well);
  Node& watch = kit::Group(well, "Watch", Centered({-190, 0}, {270, 270}));
  kit::Rays(watch, kit::Sized(380, 380));
  kit::PokeEvery(kit::Picture(watch, Fill(), "icons/stopwatch").GetNode(), 2s);
  _addedTime = &kit::Text(well, Centered({160, 0}, {400, 190}), kit::Style::Hero.Sized(136));
  ThemeTextColor(
      kit::Term(offer, Band(Anchor::Bottom, 86, 156, 110), kit::Style::Body.Sized(56), "Losing/AddTime"),
      ThemeKey::difficulty_text_description_color);
}

void PopupOutOfTime::ShowWhatItGives() {
  const std::chrono::seconds added = Get<GameConfiguration>().ShopConfig->GetTimeContinue().Added;
  // Only the bare count goes in, so 60 seconds pass as "60"; whatever stands around the number
  // belongs to the term.
  _addedTime->SetTerm("Losing/PlusSeconds", {{"SECONDS", std::to_string(added.count())}});
}

}  // namespace Vaskel
