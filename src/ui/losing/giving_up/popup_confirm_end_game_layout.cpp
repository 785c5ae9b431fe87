/*
 * Lays out the popup with the losses on top, the action button at the bottom, and between them one
 * slot shared by the keep-playing button and the boosters. Setup shows one of those two and then
 * calls FitFrame, which sizes the panel for the one that is active.
 */
#include "economy/boosters/sop_boosters_display.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"
#include "ui/losing/giving_up/losses_display.h"
#include "ui/losing/giving_up/popup_confirm_end_game.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

// Without what stands between the losses and the action button.
constexpr Vec2 kBareSize{930, 890};
constexpr Vec2 kButtonSize{660, 162};
constexpr Vec2 kBoostersSize{810, SOPBoostersDisplay::kHeight};
// A button's height of 162 and a gap of 19.
constexpr float kButtonPitch = 181;

}  // namespace

void PopupConfirmEndGame::OnBuild() {
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "Losing/AreYouSure", .Size = kBareSize, .CloseName = "OnKeepPlayingPress"},
                 Closing::ByOwnHandler);
  ThemePopup(frame);
  // The close button takes the same way out as keep-playing, so it drops the chosen boosters too.
  frame.Close.OnClick.Subscribe(this, &PopupConfirmEndGame::OnKeepPlayingPress);
  _outerFrame = &frame.Panel.GetNode();
  _buttons = &_outerFrame->Add<CanvasGroup>();

  constexpr float kLosses = LossesDisplay::kHeight;
  _losses = &frame.Content.AddChild<LossesDisplay>("Losses", Band(Anchor::Top, -kLosses / 2, kLosses));
  // Its lower edge is at 182, just over the action button, whose top is at 162.
  _boostersDisplay = &frame.Content.AddChild<SOPBoostersDisplay>(
      "Boosters", At(Anchor::Bottom, {0, 182}, kBoostersSize).WithPivot(Anchor::Bottom));

  auto& keep = kit::PushButton(frame.Content, "_continueButton", At(Anchor::Bottom, {0, 262}, kButtonSize),
                               kit::Green, "Losing/KeepPlaying");
  keep.OnClick.Subscribe(this, &PopupConfirmEndGame::OnKeepPlayingPress);
  _continueButton = &keep.GetNode();

  // Has no caption yet: Setup writes it through _continueButtonText.
  auto& action =
      kit::PushButton(frame.Content, "OnHomePress", At(Anchor::Bottom, {0, 81}, kButtonSize), kit::Red);
  action.OnClick.Subscribe(this, &PopupConfirmEndGame::OnHomePress);
  _continueButtonText = &action.Caption();
}

// Reads the active flag, so it must follow the switch in Setup. With the keep-playing button the
// height is 890 + 181 = 1071.
void PopupConfirmEndGame::FitFrame() {
  _outerFrame->SetSize(kBareSize +
                       Vec2(0, _boostersDisplay->GetNode().IsActiveSelf() ? kBoostersSize.y : kButtonPitch));
}

}  // namespace Vaskel
