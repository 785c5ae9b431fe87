/*
 * Applies the chosen language and ticks the row of the current one at each showing.
 */
#include "ui/localization/popup_languages.h"

#include "core/saved/player_data.h"
#include "engine/localization/localization.h"
#include "engine/ui/toggle.h"

namespace Vaskel {

Toggle& LanguageToggle::GetToggle() const {
  return *GetNode().GetComponent<Toggle>();
}

void LanguageToggle::OnToggleChanged(bool value) {
  // A row that is switched off reports too, and only the one switched on may set the language.
  if (!value) return;
  PlayerData::Language().Set(_language);
  Localization::Current().SetLanguage(_language);
}

void PopupLanguages::OnShowScreen() {
  PopupScreen::OnShowScreen();
  for (LanguageToggle* row : _languageToggles) {
    // If no row matches, the toggles stay as they are.
    if (row->LanguageName() != Localization::Current().CurrentLanguage().Name) continue;
    row->GetToggle().SetOn(true);
    return;
  }
}

}  // namespace Vaskel
