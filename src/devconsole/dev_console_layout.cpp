/*
 * Builds two groups on the console's node, both inactive at first. The idle one holds a gear
 * button that leads to the options; the other holds a popup with a scrolling list and two buttons
 * under it. The list's content node is kept in _propertiesContainer as the parent for option rows.
 */
#include "devconsole/dev_console.h"

#include "ui/kit/kit.h"

namespace Vaskel {

// Only developers see it, so its texts aren't translated.
void DevConsole::OnBuild() {
  _idleHolder = &kit::Group(*this, "Idle").SetActive(false);
  kit::RoundButton(*_idleHolder, "ShowConfigurations", At(Anchor::BottomLeft, {80, 570}, {100, 100}),
                   kit::Grey, "glyphs/gear")
      .OnClick.Subscribe(this, &DevConsole::ShowConfigurations);

  _configurationsHolder = &kit::Group(*this, "Configurations").SetActive(false);
  const auto popup = kit::PopupFrame(*_configurationsHolder,
                                     {.Size = {980, 1400}, .RibbonHue = kit::Grey, .CloseName = "ShowIdle"});
  popup.Title.SetText("Developer");
  popup.Close.OnClick.Subscribe(this, &DevConsole::ShowIdle);
  // The bottom margin of 170 keeps the list clear of the buttons, whose band is centred at 75 with
  // a height of 140 and so ends at 145.
  _propertiesContainer = &kit::ScrollList(popup.Content, Fill({.Bottom = 170}), 16, 8).Content();

  auto& buttons = kit::Row(popup.Content, Band(Anchor::Bottom, 75, 140));
  auto& restart = kit::PushButton(buttons, "RestartLevel", kit::Sized(410, 130), kit::Green);
  restart.Caption().SetText("Restart level");
  restart.OnClick.Subscribe(this, &DevConsole::RestartLevel);
  auto& clear = kit::PushButton(buttons, "OnClearAccount", kit::Sized(410, 130), kit::Red);
  clear.Caption().SetText("Clear account");
  clear.OnClick.Subscribe(this, &DevConsole::OnClearAccount);
}

}  // namespace Vaskel
