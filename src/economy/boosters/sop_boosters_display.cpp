/*
 * Shows a title and a row of booster buttons, and opens a new choice in
 * BoostersAndWinStreakSystem. Setup rebuilds the row from the configuration each time, so it can
 * be called again for another showing. The buttons belong to the nodes; the vector only points at
 * them for GetButton.
 */
#include "economy/boosters/sop_boosters_display.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/boosters/booster_button.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/effects/game_effects_db.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

constexpr Vec2 kButtonSize{216, 204};

}  // namespace

void SOPBoostersDisplay::OnBuild() {
  kit::Well(*this, Fill({0, 0, 0, 10}));
  // The row spans 50 to 254 of the height of 360, and the title above it starts at 274.
  _itemsHolder = &kit::Row(*this, Band(Anchor::Bottom, 152, kButtonSize.y), 70).GetNode();
  ThemeTextColor(
      kit::Term(*this, Band(Anchor::Top, -54, 64, 30), kit::Style::Heading.Sized(50), "Boosters/Choose"),
      ThemeKey::difficulty_text_description_color);
}

void SOPBoostersDisplay::Setup() {
  // Comes before the buttons are set up, because they ask the system what is chosen. It also drops
  // any earlier choice.
  Get<BoostersAndWinStreakSystem>().InitializeBoosterOffer();
  Extentions::DestroyChildren(*_itemsHolder);
  Clear();
  for (GameEffectSO* booster : Get<GameConfiguration>().BoostersDB->GameEffects) {
    // Boosters outside the list of those offered at the start get no button; the rest keep the
    // database's order.
    if (std::ranges::find(BoosterIds::OfferedAtStart, booster->Id) == BoosterIds::OfferedAtStart.end())
      continue;
    auto& button = _itemsHolder->AddChild<BoosterButton>("Booster", Centered({}, kButtonSize));
    _boosterButtons.push_back(&button);
    button.Setup(*booster);
  }
}

// Compares addresses, so it must be given the configuration's own object. After Clear it finds
// nothing, even while the buttons are still in sight.
BoosterButton* SOPBoostersDisplay::GetButton(const GameEffectSO& booster) const {
  const auto found = std::ranges::find(_boosterButtons, &booster, &BoosterButton::LinkedGameEffect);
  return found == _boosterButtons.end() ? nullptr : *found;
}

}  // namespace Vaskel
