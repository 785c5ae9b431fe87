// The settings: four switches, then the language and privacy at home, or the ways out of a level.
#pragma once

#include <functional>
#include <string>

#include "ui/screens/popup_screen.h"

namespace pluck {
class Toggle;
}

namespace Vaskel {

class PopupOptions : public PopupScreen {
 public:
  // Changes of the vibration switch, within one opening, that switch the administrator mode and quit.
  static constexpr int kAdminOnPresses = 20, kAdminOffPresses = 10;

  void OnVolumeToggle(bool value);
  void OnMusicToggle(bool value);
  void OnHapticsToggle(bool value);
  void OnGyroscopeToggle(bool value);
  void OnPrivacyPolicyPress();
  void OnLanguagesClick();
  void OnHomePress();
  void OnRestartPress();

 protected:
  void OnBuild() override;
  void OnEnable() override { _adminPressesCached = 0; }
  void OnStart() override;
  void OnShowScreen() override;

 private:
  void CountAdminPress();
  void ConfirmLeaving(const std::string& actionText, const std::function<void()>& action, bool showBoosters);

  Toggle* _toggleVolume = nullptr;
  Toggle* _toggleHaptics = nullptr;
  Toggle* _toggleMusic = nullptr;
  Toggle* _toggleGyro = nullptr;
  Node* _buttonsHolder = nullptr;
  Node* _menuButtonsHolder = nullptr;
  Node* _languageHolder = nullptr;
  int _adminPressesCached = 0;
};

}  // namespace Vaskel
