/*
 * Runs a tray slot that starts closed, with a button over it that spends the units. Setup links
 * the power-up to the button, and does nothing without one, which is why LinkedConfig is checked
 * for null. Unlock opens the slot, and RefreshState brings the button back at a level's start.
 */
#include "economy/power_ups/tray_slot_extra_slot.h"

#include "board/shape/shape_displayer.h"
#include "board/tray/tray.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"
#include "economy/power_ups/power_up_button_extra_slot.h"
#include "ui/kit/effects.h"

namespace Vaskel {
namespace {

// So few cubes fit into the tray as it is.
constexpr int kCubesThatFit = 7;
constexpr Vec2 kBurstSize{420, 420};

}  // namespace

void TraySlotExtraSlot::OnBuild() {
  TraySlot::OnBuild();
  _powerUpButton = &GetNode().AddChild<PowerUpButtonExtraSlot>("PowerUpButton", Fill(), *this);
  _unlockBurst = &kit::StarBurst(*this, Centered({}, kBurstSize));
}

void TraySlotExtraSlot::Setup(GameEffectSO* config) {
  if (!config) return;
  _powerUpButton->Setup(*config);
  GameActionsFlags::MatchMade().Subscribe(this, &TraySlotExtraSlot::OnMatchMade);
}

GameEffectSO* TraySlotExtraSlot::LinkedConfig() const {
  return _powerUpButton->LinkedGameEffect();
}

bool TraySlotExtraSlot::IsAvailable() const {
  return LinkedConfig() && _powerUpButton->GetIsAvailable();
}

void TraySlotExtraSlot::RefreshState() {
  // OnMatchMade may have hidden the button in the level before.
  SwitchVisuals(true);
  if (LinkedConfig()) _powerUpButton->RefreshState(LinkedConfig()->Value());
}

void TraySlotExtraSlot::Unlock() {
  // Set before RefreshLook, which reads it to swap the closed look for the open one.
  IsActivated = true;
  Get<Tray>().LoadAvailableSlots(true);
  _powerUpButton->RefreshLook();
  _unlockBurst->Play();
}

void TraySlotExtraSlot::SwitchVisuals(bool isOn) {
  _powerUpButton->ButtonVisuals().SetActive(isOn);
}

void TraySlotExtraSlot::OnMatchMade() {
  const CurrentLevel current = GameModeLayer::Get().GetCurrentLevelData();
  const auto cubesLeft = Get<ShapeDisplayer>().CubesLeft() + std::ssize(Get<Tray>().GetCubes());
  // Needs the last stage, as an earlier one has more cubes to follow. With 5 cubes left and 2 in
  // the tray the button goes; with 8 in all it stays.
  if (current.IsLastStage() && cubesLeft <= kCubesThatFit) SwitchVisuals(false);
}

}  // namespace Vaskel
