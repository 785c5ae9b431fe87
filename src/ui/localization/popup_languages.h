// The list of languages. A tap on a row switches every text at once.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/popup_screen.h"

namespace pluck {
class Toggle;
}

namespace Vaskel {

// On a row, beside its toggle.
class LanguageToggle : public Component {
 public:
  explicit LanguageToggle(std::string language) : _language(std::move(language)) {}

  const std::string& LanguageName() const { return _language; }
  Toggle& GetToggle() const;
  void OnToggleChanged(bool value);

 private:
  std::string _language;
};

class PopupLanguages : public PopupScreen {
 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  std::vector<LanguageToggle*> _languageToggles;
};

}  // namespace Vaskel
