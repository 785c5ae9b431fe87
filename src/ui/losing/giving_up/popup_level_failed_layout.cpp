/*
 * Lays out the failed level's popup: a well with the heart, a line of encouragement, the boosters
 * and the restart button. The breaking heart and the infinite one fill the same place, and Setup
 * shows one of them by whether a life was taken. It also switches the boosters before FitFrame
 * measures them.
 */
#include "economy/boosters/sop_boosters_display.h"
#include "ui/kit/kit.h"
#include "ui/losing/giving_up/breaking_heart.h"
#include "ui/losing/giving_up/popup_level_failed.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

constexpr Vec2 kSizeNoBoosters{930, 1010};
constexpr Vec2 kBoostersSize{810, SOPBoostersDisplay::kHeight};
constexpr float kHeartSize = 330;

}  // namespace

void PopupLevelFailed::OnBuild() {
  _needsLivesBar = true;
  _canAddLives = false;
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "Losing/LevelFailed", .Size = kSizeNoBoosters, .CloseName = "OnEndClick"},
                 Closing::ByOwnHandler);
  ThemePopup(frame);
  // Closing means going home, since there is no running level to return to.
  frame.Close.OnClick.Subscribe(this, &PopupLevelFailed::OnEndClick);
  _outerFrame = &frame.Panel.GetNode();

  // Spans 9 to 439 below the top; the text under it starts at 451.
  Image& well =
      ThemeSprite(kit::DarkWell(frame.Content, Band(Anchor::Top, -224, 430)), ThemeKey::difficulty_well);
  _lifeAnimation = &well.GetNode().AddChild<BreakingHeart>("Life", kit::Sized(kHeartSize, kHeartSize));
  _infiniteLife = &kit::Group(well, "InfiniteLife", kit::Sized(kHeartSize, kHeartSize));
  kit::Rays(*_infiniteLife, kit::Sized(520, 520), kit::Pink.Bright);
  kit::Pulse(kit::Picture(*_infiniteLife, Fill(), "icons/heart_infinite").GetNode());
  ThemeTextColor(
      kit::Term(frame.Content, Band(Anchor::Top, -526, 150, 100), kit::Style::Body, "Losing/Encourage"),
      ThemeKey::difficulty_text_description_color);

  // Grows upwards from 195, clear of the restart button, which ends at 176.
  _boostersDisplay = &frame.Content.AddChild<SOPBoostersDisplay>(
      "Boosters", At(Anchor::Bottom, {0, 195}, kBoostersSize).WithPivot(Anchor::Bottom));
  kit::PushButton(frame.Content, "OnRestartClick", At(Anchor::Bottom, {0, 88}, {660, 176}), kit::Green,
                  "Losing/TryAgain", "glyphs/restart")
      .OnClick.Subscribe(this, &PopupLevelFailed::OnRestartClick);
}

// The boosters' height is added only while they are active; otherwise the panel keeps its bare
// 1010.
void PopupLevelFailed::FitFrame() {
  _outerFrame->SetSize(kSizeNoBoosters +
                       Vec2(0, _boostersDisplay->GetNode().IsActiveSelf() ? kBoostersSize.y : 0));
}

}  // namespace Vaskel
