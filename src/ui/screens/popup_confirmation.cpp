/*
 * Fills in the message and keeps an action for the close, which TriggerHide takes out and runs.
 */
#include "ui/screens/popup_confirmation.h"

#include <utility>

#include "engine/ui/label.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {

void PopupConfirmation::Setup(std::string_view title, std::string_view content,
                              std::function<void()> onContinue, std::optional<std::string_view> buttonText) {
  _title->SetText(title);
  _content->SetText(content);
  _buttonText->SetText(buttonText.value_or(ScriptLocalization::Menu::Ok()));
  _onContinue = std::move(onContinue);
}

void PopupConfirmation::TriggerHide() {
  PopupScreen::TriggerHide();
  // Emptied before it runs, so a second TriggerHide, even from inside the action, finds nothing to
  // repeat.
  if (const auto action = std::exchange(_onContinue, {})) action();
}

}  // namespace Vaskel
