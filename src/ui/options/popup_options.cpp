/*
 * Keeps the four switches in step with the saved flags and opens the screens that lead on from the
 * settings. OnStart copies the flags into the switches, and each switch's handler writes its flag
 * back. OnShowScreen picks the buttons by game state. Home and restart both go through
 * ConfirmLeaving, which puts a question in this popup's place and hands it the action.
 */
#include "ui/options/popup_options.h"

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "engine/engine.h"
#include "engine/ports/device.h"
#include "engine/ui/toggle.h"
#include "ui/localization/popup_languages.h"
#include "ui/localization/script_localization.h"
#include "ui/losing/giving_up/popup_confirm_end_game.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void PopupOptions::OnStart() {
  PopupScreen::OnStart();
  // Set without notifying, or loading the flags would run the handlers: they would play taps,
  // write the flags back and count a press towards the administrator mode.
  _toggleVolume->SetOnWithoutNotify(_playerData->VolumeFlag.Value());
  _toggleHaptics->SetOnWithoutNotify(_playerData->HaptcisFlag.Value());
  _toggleMusic->SetOnWithoutNotify(_playerData->MusicFlag.Value());
  _toggleGyro->SetOnWithoutNotify(_playerData->GyroFlag.Value());
}

void PopupOptions::OnShowScreen() {
  PopupScreen::OnShowScreen();
  const StateMachine& states = *_stateMachine;
  // The level buttons stand in the same places as the menu ones, so the two sets mustn't be active
  // together. In a state that is neither play nor menu, all three groups stay hidden.
  _buttonsHolder->SetActive(IsOverPlay());
  _menuButtonsHolder->SetActive(states.IsIn(states.Menu));
  _languageHolder->SetActive(states.IsIn(states.Menu));
}

void PopupOptions::OnVolumeToggle(bool value) {
  // Asked for before the flag changes, so the request is made under the old setting.
  PlaySound(&SoundCatalogue::UITap);
  _playerData->VolumeFlag.Set(value);
}

void PopupOptions::OnMusicToggle(bool value) {
  PlaySound(&SoundCatalogue::UITap);
  _playerData->MusicFlag.Set(value);
}

void PopupOptions::OnHapticsToggle(bool value) {
  CountAdminPress();
  PlaySound(&SoundCatalogue::UITap);
  _playerData->HaptcisFlag.Set(value);
}

void PopupOptions::OnGyroscopeToggle(bool value) {
  PlaySound(&SoundCatalogue::UITap);
  _playerData->GyroFlag.Set(value);
}

void PopupOptions::CountAdminPress() {
  auto& configuration = Get<GameConfiguration>();
  const bool isDebug = configuration.DebugBuild();
  // With DebugBuild false, changes 1 to 19 return here and the 20th goes on; with it true, the
  // tenth does. OnEnable zeroes the count, so presses from separate openings don't add up.
  if (++_adminPressesCached != (isDebug ? kAdminOffPresses : kAdminOnPresses)) return;
  configuration.SetAdminDebug(!isDebug);
  _adminPressesCached = 0;
  Engine::Current().QuitRequested = true;
}

void PopupOptions::OnPrivacyPolicyPress() {
  const std::string& address = Get<GameConfiguration>().Web.PrivacyPolicyAddress;
  // The setting holds only the base of the address, and the page is added here. When it is empty,
  // the press does nothing.
  if (!address.empty()) Engine::Current().GetPorts().Device.OpenUrl(address + "/privacy.html");
}

void PopupOptions::OnLanguagesClick() {
  UIManager::ShowScreen<PopupLanguages>();
}

void PopupOptions::OnHomePress() {
  ConfirmLeaving(
      ScriptLocalization::Game_board::gameboard_home(), [] { Get<LevelManager>().DropGameGoHome(); }, false);
}

void PopupOptions::OnRestartPress() {
  ConfirmLeaving(
      ScriptLocalization::Menu::restart(), [] { Get<LevelManager>().DropGameTryReset(); },
      Get<BoostersAndWinStreakSystem>().HasBoostersUnlocked());
}

void PopupOptions::ConfirmLeaving(const std::string& actionText, const std::function<void()>& action,
                                  bool showBoosters) {
  // A further press after this popup has closed would otherwise open a second question.
  if (!IsOpen()) return;
  HideScreenSkipUnpause();
  // Captures copies, as the callback may run after this call has returned and its reference
  // parameters are gone.
  UIManager::ShowScreen<PopupConfirmEndGame>(
      [=](PopupConfirmEndGame& popup) { popup.Setup(actionText, action, showBoosters); });
}

}  // namespace Vaskel
