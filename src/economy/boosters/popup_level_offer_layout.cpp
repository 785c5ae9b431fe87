/*
 * Builds the popup that stands before a level and sizes its frame. The win streak's well hangs
 * from the top of the content, while the play button and the caller's slot stand on its bottom.
 * Growing the frame therefore opens room between them without moving anything by hand. BuildOffer
 * has to run before FitFrame, which uses the frame, the holder and the slot height that it stores.
 */
#include "economy/boosters/popup_level_offer.h"
#include "economy/win_streak/win_streak_widget.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

// Of the panel with nothing but the play button in it.
constexpr Vec2 kBareSize{940, 430};
constexpr float kPlayHeight = 190;
constexpr float kStreakHeight = 520;
constexpr float kGap = 26;

// It sits on the ribbon's upper edge.
void AddHardTag(Node& panel) {
  Node& tag = kit::Group(panel, "HardTag", At(Anchor::Top, {0, 96}, {330, 84})).SetActive(false);
  kit::Capsule(tag, Fill(), "ui/badge_red");
  kit::Term(tag, Fill({84, 0, 30, 6}), kit::Style::Number.Sized(48), "Home/Hard")
      .SetMaterial(kit::Outlined(kit::Red.Line));
  kit::Pulse(kit::Picture(tag, At(Anchor::Left, {34, 14}, {120, 120}), "icons/flame").GetNode(), 1.12f);
  // The switcher sits on the panel and not on the tag, which starts inactive.
  panel.Add<ThemeSwitcherVisibility>(ThemeSwitcherVisibility::Holders{{Theme::Hard, tag}},
                                     ThemeSource::CurrentLevel);
}

}  // namespace

Node& PopupLevelOffer::BuildOffer(float slotHeight) {
  // Kept for FitFrame, because the frame is built at its bare size and grows when shown.
  _slotHeight = slotHeight;
  const kit::PopupParts frame = BuildFrame(
      {.Title = "Home/Level", .Size = kBareSize, .CloseName = "OnHomePress"}, Closing::ByOwnHandler);
  ThemePopup(frame);
  frame.Close.Icon().SetSprite("glyphs/home");
  frame.Close.OnClick.Subscribe(this, &PopupLevelOffer::OnHomePress);
  _outerFrame = &frame.Panel.GetNode();
  AddHardTag(*_outerFrame);

  _levelTitle = &frame.Title;
  // A second title with the placement and style of the first, so the two cover the same spot.
  // OnShowScreen hands both to GameModeLayer.
  _levelTitleDailyPuzzles =
      &ThemeTextMaterial(kit::Text(frame.Ribbon, frame.Title.GetNode().GetPlacement(), frame.Title.Style()),
                         ThemeKey::difficulty_title_text_mat);

  // Centred half its height below the top edge, so the well reaches from 0 down to 520.
  Image& well =
      ThemeSprite(kit::DarkWell(frame.Content, Band(Anchor::Top, -kStreakHeight / 2, kStreakHeight)),
                  ThemeKey::difficulty_well);
  _winStreakHolder = &well.GetNode();
  kit::Term(well, Band(Anchor::Top, -58, 80, 120), kit::Style::Hero.Sized(58), "Boosters/WinStreak");
  auto& info = kit::RoundButton(well, "OnWinStreakInfoPress", At(Anchor::TopRight, {-64, -58}, {84, 84}),
                                kit::Blue, "glyphs/info");
  info.OnClick.Subscribe(this, &PopupLevelOffer::OnWinStreakInfoPress);
  _winStreakInfoButton = &info.GetNode();
  _winStreakWidget =
      &_winStreakHolder->AddChild<WinStreakWidget>("Streak", Centered({0, -44}, WinStreakWidget::kSize));

  auto& play = kit::PushButton(frame.Content, "_playButton",
                               At(Anchor::Bottom, {0, kPlayHeight / 2}, {620, kPlayHeight}), kit::Green,
                               ScriptTerms::Menu::Play);
  // Only hides, which leaves the "not home" result from OnShowScreen. TriggerHide is virtual, so
  // the override in PopupOfferBooster runs through this pointer too.
  play.OnClick.Subscribe(this, &PopupLevelOffer::TriggerHide);
  kit::Pulse(play.GetNode(), 1.04f);
  _playButton = &play;
  // The band is placed by its centre. A slot of 360 is centred at 190 + 26 + 180 = 396 and spans
  // 216 to 576, which leaves the gap of 26 above the play button.
  return kit::Group(frame.Content, "Slot",
                    Band(Anchor::Bottom, kPlayHeight + kGap + slotHeight / 2, slotHeight));
}

// A slot of 360 gives a height of 430 + 360 = 790, and 1336 with the streak's 520 and its gap of
// 26. A hidden streak leaves no empty room.
void PopupLevelOffer::FitFrame() {
  const float streak = _winStreakHolder->IsActiveSelf() ? kStreakHeight + kGap : 0;
  _outerFrame->SetSize(kBareSize + Vec2(0, _slotHeight + streak));
}

}  // namespace Vaskel
