/*
 * Lays out the demonstration, the rule and the button that closes the popup, and replays the
 * button's entrance at each showing. The demonstration itself is put into DemoSlot from elsewhere.
 */
#include "ui/level_start/popup_explain_tray.h"

#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

// A tap that was meant for the screen before doesn't skip the explanation.
constexpr Seconds kButtonDelay = 500ms;
constexpr Seconds kButtonGrowTime = 0.5s;

}  // namespace

void PopupExplainTray::OnBuild() {
  Node& content = BuildFrame({.Title = "Cards/TrayTitle", .Size = {920, 1460}}, Closing::ByContent).Content;
  DemoSlot = &kit::Frame(content, Band(Anchor::Top, -385, 760)).GetNode();
  kit::Term(content, Band(Anchor::Top, -910, 220), kit::Style::Body, "Cards/TrayRule");
  NextButton = _closeButton = &kit::PushButton(content, "NextButton", At(Anchor::Bottom, {0, 90}, {580, 170}),
                                               kit::Green, ScriptTerms::Game_board::gameboard_nextbutton);
}

void PopupExplainTray::OnShowScreen() {
  PopupScreen::OnShowScreen();
  Node& button = NextButton->GetNode().SetLocalScale(0).SetActive(false);
  // Ends an entrance left from an earlier showing, which would otherwise go on scaling the same
  // button beside the new one.
  _buttonEntrance.Kill();
  _buttonEntrance = Sequence(*this)
                        .AppendInterval(kButtonDelay)
                        .AppendCallback([&button] { button.SetActive(true); })
                        .Append(TweenScale(button, 1, kButtonGrowTime).SetEase(Ease::OutBack));
}

}  // namespace Vaskel
