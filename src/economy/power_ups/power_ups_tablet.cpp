/*
 * Makes a fresh row of power-up buttons at each level's start, slides it up into view, and drops
 * it again when PowerUpsSystem calls HideAnimated. That system also holds the StartingReset state
 * until the tablet has registered itself. Dropped buttons stay in the list until Clear destroys
 * them.
 */
#include "economy/power_ups/power_ups_tablet.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/effects/game_effects_db.h"
#include "economy/power_ups/game_effect_button.h"
#include "economy/power_ups/power_ups_system.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr Vec2 kButtonSize{204, 190};
constexpr float kPitch = 244;
constexpr float kShownY = 8;
constexpr float kHiddenY = -350;
constexpr Seconds kRiseTime = 0.35s;
constexpr Seconds kRiseStagger = 0.05s;
constexpr Seconds kQuickestDrop = 0.5s, kSlowestDrop = 0.6s;
constexpr Seconds kLatestDrop = 0.15s;

}  // namespace

void PowerUpsTablet::OnCreate() {
  GameServiceLocator::Register(*this);
}

void PowerUpsTablet::OnStart() {
  Get<StateMachine>().StartingReset.SubscribeBegin(this, &PowerUpsTablet::OnStartingResetBegin);
}

void PowerUpsTablet::OnStartingResetBegin() {
  if (!Get<PowerUpsSystem>().HasAnyUnlocked()) return Clear();
  // Takes the whole list, so once one power-up is unlocked, those still locked get a button too.
  Setup(Get<GameConfiguration>().PowerUpsDB->GameEffects);
}

void PowerUpsTablet::Setup(const std::vector<GameEffectSO*>& effects) {
  Clear();
  // Centres the row on x 0: three buttons have a middle of 1 and stand at -244, 0 and 244, while
  // two have 0.5 and stand at -122 and 122.
  const float middle = static_cast<float>(std::ssize(effects) - 1) / 2;
  for (GameEffectSO* effect : effects) {
    // Counts the buttons made before this one, so it is read before the push. It also sets the
    // delay: the third button, at place 2, rises 0.1 s after the first.
    const auto place = static_cast<float>(_boostersButtons.size());
    auto& button = GetNode().AddChild<GameEffectButton>(
        "PowerUp", Centered({(place - middle) * kPitch, kHiddenY}, kButtonSize));
    button.Setup(*effect);
    TweenLocalMoveY(button.GetNode(), kShownY, kRiseTime)
        .SetEase(Ease::OutBack)
        .SetDelay(kRiseStagger * place);
    _boostersButtons.push_back(&button);
  }
}

void PowerUpsTablet::Clear() {
  // The list is emptied before the buttons go, so that no lookup can meet a destroyed one.
  for (GameEffectButton* button : std::exchange(_boostersButtons, {})) button->GetNode().Destroy();
}

GameEffectButton& PowerUpsTablet::GetPowerUpButton(const GameEffectSO& effect) const {
  for (GameEffectButton* button : _boostersButtons) {
    if (button->LinkedGameEffect() == &effect) return *button;
  }
  throw std::out_of_range("The tablet has no button for " + effect.Id);
}

std::vector<Handle<const Node>> PowerUpsTablet::Buttons() const {
  std::vector<Handle<const Node>> seen;
  for (const GameEffectButton* button : _boostersButtons)
    std::ranges::copy(button->Seen(), std::back_inserter(seen));
  return seen;
}

void PowerUpsTablet::HideAnimated() {
  for (GameEffectButton* button : _boostersButtons) {
    button->Unsubscribe();
    // Each button draws its own time and delay, so that the row falls unevenly: draws of 0.5 and 1
    // give a fall of 0.55 s after a wait of 0.15 s.
    const Seconds time = Lerp(kQuickestDrop, kSlowestDrop, CosmeticRandom().Value());
    TweenLocalMoveY(button->GetNode(), kHiddenY, time)
        .SetEase(Ease::InBack)
        .SetDelay(kLatestDrop * CosmeticRandom().Value());
  }
}

}  // namespace Vaskel
