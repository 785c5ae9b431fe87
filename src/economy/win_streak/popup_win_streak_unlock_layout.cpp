/*
 * Builds the popup's nodes: the themed frame, the explanation, a dark well with the streak widget,
 * a note and the start button. It fills _winStreakWidget and _playButton, which Setup and
 * PlayButton dereference without a check, so it has to run before either.
 */
#include "economy/win_streak/popup_win_streak_unlock.h"
#include "economy/win_streak/win_streak_widget.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {

void PopupWinStreakUnlock::OnBuild() {
  const kit::PopupParts frame =
      BuildFrame({.Title = "Boosters/WinStreak", .Size = {940, 1230}}, Closing::ByContent);
  ThemePopup(frame);
  ThemeTextColor(kit::Term(frame.Content, Band(Anchor::Top, -100, 200, 10), kit::Style::Body.Sized(48),
                           "Boosters/WinStreakHow"),
                 ThemeKey::difficulty_text_description_color);

  Image& well =
      ThemeSprite(kit::DarkWell(frame.Content, Band(Anchor::Top, -448, 440)), ThemeKey::difficulty_well);
  // The widget is 380 high in a well of 440, which leaves 30 above and below.
  _winStreakWidget =
      &well.GetNode().AddChild<WinStreakWidget>("Streak", Centered({}, WinStreakWidget::kSize));
  kit::Term(frame.Content, Band(Anchor::Top, -748, 120, 20), kit::Style::Note.Sized(42),
            "Boosters/WinStreakEnds");

  auto& start = kit::PushButton(frame.Content, "_playButton", At(Anchor::Bottom, {0, 92}, {620, 176}),
                                kit::Green, ScriptTerms::Menu::lets_go);
  start.OnClick.Subscribe(this, &PopupWinStreakUnlock::OnStartClick);
  // Going back counts as pressing start, so it gives the same accepted answer.
  SetBackButton(start);
  _playButton = &start.GetNode();
}

}  // namespace Vaskel
