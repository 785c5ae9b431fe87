/*
 * Extends the effect button with a chosen look: a light behind it, a check mark and a green tile.
 * Whether it is chosen is asked of BoostersAndWinStreakSystem at each refresh, so the button keeps
 * no flag of its own. A press is refused while locked, toggles the choice when there is stock, and
 * otherwise goes through OnAddClick first.
 */
#include "economy/boosters/booster_button.h"

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/effects/game_effect.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void BoosterButton::OnBuild() {
  _selectedLight = &kit::Rays(*this, Centered({}, GetNode().Size() * 1.7f));
  GameEffectButton::OnBuild();
  // Needs the base class's parts, so it follows their building. The check mark takes the exact
  // place of _buttonsHolder, because RefreshState shows one or the other.
  _buttonSelected = &kit::Group(*_tile, "Selected", _buttonsHolder->GetPlacement());
  kit::GlyphBadge(*_buttonSelected, Fill(), kit::Green, "glyphs/check");
  kit::PopIn(*_buttonSelected);
}

void BoosterButton::RefreshState(const SourceInt& value) {
  // The base refresh goes first, since the lines below override its look for a chosen booster.
  GameEffectButton::RefreshState(value);
  const bool selected = Get<BoostersAndWinStreakSystem>().IsChosen(*_linkedGameEffect);
  _buttonSelected->SetActive(selected);
  _selectedLight->SetActive(selected);
  _buttonsHolder->SetActive(!selected);
  _tile->SetHue(selected ? kit::Green : kit::Purple);
  if (selected) _bgLocked->GetNode().SetActive(false);
}

Task<> BoosterButton::Choose() {
  if (!IsUnlocked()) {
    Refuse(*_lockedUiShaker);
  } else if (_linkedGameEffect->Total() != 0 || Get<GameConfiguration>().InfiniteGameEffects()) {
    SelectBooster();
  } else {
    co_await OnAddClick();
    // The total is read again after the wait, as it may still be 0.
    if (_linkedGameEffect->Total() != 0) SelectBooster();
  }
  GameActionsFlags::GameEffectButtonPressed().Invoke();
}

void BoosterButton::SelectBooster() {
  Get<BoostersAndWinStreakSystem>().ToggleChoice(*_linkedGameEffect);
  PlaySound(&SoundCatalogue::UITap);
  RefreshState({.Total = _linkedGameEffect->Total()});
}

}  // namespace Vaskel
