/*
 * Builds one row per language in the text table and sizes the popup to fit them.
 */
#include "engine/content/assets.h"
#include "ui/kit/kit.h"
#include "ui/localization/popup_languages.h"

namespace Vaskel {
namespace {

constexpr float kRowHeight = 132, kRowGap = 14;
constexpr float kFrameRoom = 230;

}  // namespace

void PopupLanguages::OnBuild() {
  _pauseTutorial = true;
  const std::vector<Language>& languages = Assets::Current().Texts.Languages();
  // Ten languages give 230 + 10 * 146 = 1690. One gap per row is counted, though the column needs
  // one fewer.
  const float height = kFrameRoom + static_cast<float>(languages.size()) * (kRowHeight + kRowGap);
  const kit::PopupParts frame =
      BuildFrame({.Title = "Options/Language", .Size = {800, height}}, Closing::ByButtonOrBackground);

  Node& list = kit::Column(frame.Content, Fill(), kRowGap).GetNode();
  list.Add<ToggleGroup>();
  for (const Language& language : languages) {
    Image& well = kit::Well(list, Band(Anchor::Center, 0, kRowHeight));
    Toggle& toggle = kit::CheckRow(well, language.Name, Fill(Insets::Sides(28, 0)), {});
    // Set as text and not as a term, so each language keeps its own name whichever one is current.
    toggle.GetNode().GetComponentInChildren<Label>()->SetText(language.NativeName);
    // Carries Name, not NativeName, because OnShowScreen compares it with the current language's
    // Name.
    auto& row = toggle.GetNode().Add<LanguageToggle>(language.Name);
    toggle.OnValueChanged.Subscribe(&row, &LanguageToggle::OnToggleChanged);
    _languageToggles.push_back(&row);
  }
}

}  // namespace Vaskel
