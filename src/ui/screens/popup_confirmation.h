// A message with one button.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ui/screens/popup_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class PopupConfirmation : public PopupScreen {
 public:
  // `onContinue` runs however the popup closes. The button says "OK" unless it is given a text.
  void Setup(std::string_view title, std::string_view content, std::function<void()> onContinue = {},
             std::optional<std::string_view> buttonText = {});
  void TriggerHide() override;

 protected:
  void OnBuild() override;

 private:
  Label* _title = nullptr;
  Label* _content = nullptr;
  Label* _buttonText = nullptr;
  std::function<void()> _onContinue;
};

}  // namespace Vaskel
