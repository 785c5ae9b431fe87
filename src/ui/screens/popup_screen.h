// Base of every modal popup. It closes when the level ends. UIManager holds the level's pause under it.
#pragma once

#include "ui/screens/base_menu_screen.h"

namespace Vaskel {

namespace kit {
struct PopupLook;
struct PopupParts;
}  // namespace kit

// How the player closes a popup.
enum class Closing {
  ByButton,
  ByButtonOrBackground,
  // The close button keeps the look's name and does only what the popup subscribes to it.
  ByOwnHandler,
  // There is no close button.
  ByContent,
};

class PopupScreen : public BaseMenuScreen {
 public:
  void TriggerHide() override;
  // Its minimum display time isn't over yet.
  bool PreventClose() const;

 protected:
  void OnCreate() override;
  void OnShowScreen() override;
  void OnClosed() override;

  // For OnBuild: the kit's frame, with its close controls wired. The back key presses the close button.
  kit::PopupParts BuildFrame(kit::PopupLook look, Closing closing = Closing::ByButton);

  // Both are optional, and a tap on either calls TriggerHide. So does the back key, unless SetBackButton
  // named another button.
  Button* _closeButton = nullptr;
  Button* _closeBackground = nullptr;
  Seconds _preventCloseSeconds{};

 private:
  void OnGameEndedPrepare();

  DateTime _popupShowTime;
};

}  // namespace Vaskel
