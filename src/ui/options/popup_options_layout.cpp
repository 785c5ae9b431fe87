/*
 * Lays out the settings popup: a well with four switch rows, and below it the groups of buttons.
 * It also subscribes the handlers and keeps the switches and groups that OnStart and OnShowScreen
 * work on. The groups lie over one another, and it is OnShowScreen that keeps the wrong ones out
 * of sight.
 */
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"
#include "ui/options/popup_options.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

// Four rows take 520 of the well's 570, so another row would need a taller well.
constexpr float kRowHeight = 130;
constexpr Vec2 kButtonSize{640, 156};
// The places are 180 apart and a button is 156 high, which leaves a gap of 24.
constexpr float kUpperButton = 268, kLowerButton = 88;

}  // namespace

void PopupOptions::OnBuild() {
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "Options/Title", .Size = {900, 1190}}, Closing::ByButtonOrBackground);
  ThemePopup(frame);

  Image& well = kit::Well(frame.Content, Band(Anchor::Top, -295, 570));
  LayoutGroup& rows = kit::Column(well, Fill(Insets::Sides(36, 0)), 0);
  // Makes one row, subscribes its handler and returns the switch for the member that keeps it. The
  // handler has to take the new value as a bool.
  const auto addSwitch = [&](std::string name, std::string_view term, std::string_view glyph, auto handler) {
    Toggle& toggle = kit::SwitchRow(rows, std::move(name), Band(Anchor::Center, 0, kRowHeight), term, glyph);
    toggle.OnValueChanged.Subscribe(this, handler);
    return &toggle;
  };
  _toggleVolume = addSwitch("_toggleVolume", "Options/Sound", "glyphs/sound", &PopupOptions::OnVolumeToggle);
  _toggleMusic = addSwitch("_toggleMusic", "Options/Music", "glyphs/music", &PopupOptions::OnMusicToggle);
  // This switch's handler also counts the changes for the administrator mode, so a second
  // subscription of it would count each change twice.
  _toggleHaptics =
      addSwitch("_toggleHaptics", "Options/Haptics", "glyphs/vibration", &PopupOptions::OnHapticsToggle);
  _toggleGyro =
      addSwitch("_toggleGyro", "Options/Gyroscope", "glyphs/gyroscope", &PopupOptions::OnGyroscopeToggle);

  // Language and restart share the upper place, privacy and home the lower one.
  const Placement upper = At(Anchor::Bottom, {0, kUpperButton}, kButtonSize);
  const Placement lower = At(Anchor::Bottom, {0, kLowerButton}, kButtonSize);

  // In a group of its own, so that OnShowScreen can switch it apart from the privacy button,
  // though both now follow the menu state.
  _languageHolder = &kit::Group(frame.Content, "Language");
  kit::PushButton(*_languageHolder, "OnLanguagesClick", upper, kit::Green, "Options/Language", "glyphs/globe")
      .OnClick.Subscribe(this, &PopupOptions::OnLanguagesClick);

  _menuButtonsHolder = &kit::Group(frame.Content, "MenuButtons");
  kit::PushButton(*_menuButtonsHolder, "OnPrivacyPolicyPress", lower, kit::Purple, "Options/Privacy",
                  "glyphs/lock")
      .OnClick.Subscribe(this, &PopupOptions::OnPrivacyPolicyPress);

  _buttonsHolder = &kit::Group(frame.Content, "LevelButtons");
  // Neither of the level buttons leaves at once: their handlers ask for a confirmation first.
  kit::PushButton(*_buttonsHolder, "OnRestartPress", upper, kit::Gold, ScriptTerms::Menu::restart,
                  "glyphs/restart")
      .OnClick.Subscribe(this, &PopupOptions::OnRestartPress);
  kit::PushButton(*_buttonsHolder, "OnHomePress", lower, kit::Red, ScriptTerms::Game_board::gameboard_home,
                  "glyphs/home")
      .OnClick.Subscribe(this, &PopupOptions::OnHomePress);
}

}  // namespace Vaskel
