/*
 * Explains the leagues with three stacked steps joined by arrows, played as a sequence. OnBuild()
 * creates the steps and a button, and each showing hides the button until the sequence has ended.
 * Setup() may swap the first step's icon for a road event's. A handled result of false is set at
 * each showing, so closing needs no answer.
 */
#include "leagues/screens/popup_league_intro.h"

#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "features/road/road_system.h"
#include "ui/displays/sequence_displayer.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

// The pitch runs from one step's top to the next one's, so 310 - 230 = 80 is left for an arrow.
constexpr float kStepHeight = 230, kStepPitch = 310;

struct Step {
  Node& Root;
  Image& Icon;
};

Step AddStep(Node& content, float index, std::string_view icon, std::string_view term) {
  Image& well =
      kit::Well(content, Band(Anchor::Top, -kStepHeight / 2 - 10 - index * kStepPitch, kStepHeight));
  kit::Glow(well, At(Anchor::Left, {130, 0}, {280, 280}));
  kit::Term(well, Fill({260, 16, 24, 16}), kit::Style::Body.Aligned(TextAlign::Left), term);
  return {well.GetNode(), kit::Picture(well, At(Anchor::Left, {130, 0}, {180, 180}), icon)};
}

Node& AddArrow(Node& content, float belowStep) {
  // The middle of the gap: below step 0 this is -10 - 0 - 270 = -280, halfway between the step
  // centres at -125 and -435.
  const float y = -10 - belowStep * kStepPitch - (kStepHeight + kStepPitch) / 2;
  return kit::Picture(content, At(Anchor::Top, {0, y}, {66, 66}), "glyphs/arrow", kit::Purple.Bright)
      .GetNode()
      .SetLocalRotation(FromEuler({0, 0, 180}));
}

}  // namespace

void PopupLeagueIntro::OnBuild() {
  _pauseTutorial = true;
  Node& content = BuildFrame({.Title = ScriptTerms::Leagues::league_title_tuto, .Size = {920, 1290}},
                             Closing::ByButtonOrBackground)
                      .Content;
  const Step collect = AddStep(content, 0, "icons/star", ScriptTerms::Leagues::league_introscreen_1);
  const Step climb = AddStep(content, 1, "icons/medal_gold", ScriptTerms::Leagues::league_introscreen_2);
  const Step win = AddStep(content, 2, "icons/cup_gold", ScriptTerms::Leagues::league_introscreen_3);
  _targetIcon = &collect.Icon;
  _sequenceDisplayer = &GetNode().Add<SequenceDisplayer>(SequenceDisplayer::Parts{
      collect.Root, AddArrow(content, 0), climb.Root, AddArrow(content, 1), win.Root});

  auto& tap = kit::PushButton(content, "_tapButton", At(Anchor::Bottom, {0, 90}, {560, 170}), kit::Green,
                              ScriptTerms::Menu::Continue);
  tap.OnClick.Subscribe(this, &PopupLeagueIntro::TriggerHide);
  _tapButton = &tap.GetNode();
  kit::PopIn(*_tapButton);
}

void PopupLeagueIntro::Setup(const RoadEventConfig& eventConfig) {
  // Needs the icon made by OnBuild(), and the sprite stays until the next Setup().
  _targetIcon->SetSprite(eventConfig.IconSprite);
}

void PopupLeagueIntro::OnShowScreen() {
  DebugLog::MagentaText("Display intro League!");
  PopupScreen::OnShowScreen();
  auto& road = Get<RoadSystem>();
  const bool canJoinRoad = road.HasAvailableEvent() && !road.HasActiveEvent();
  _tapButton->SetActive(false);
  // The button stays hidden if a road event can be joined. The background still closes the popup.
  _sequenceDisplayer->Play([this, canJoinRoad] { _tapButton->SetActive(!canJoinRoad); });
  Result = std::make_shared<YesNoResult>(false);
  Result->Handled = true;
}

}  // namespace Vaskel
