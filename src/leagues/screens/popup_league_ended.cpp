/*
 * Shows the result of the previous league: its cup and name, the player's final rank and stars,
 * and a tip. OnBuild() lays out the empty labels, and OnShowScreen() fills them from the engine at
 * each showing. The popup changes no league data; it only reports and closes.
 */
#include "leagues/screens/popup_league_ended.h"

#include "core/services/game_service_locator.h"
#include "leagues/ladder/league_controller.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

// The returned label is the number's, for the caller to fill; the term above it stays fixed.
Label& AddFigure(LayoutGroup& row, std::string_view term, std::string_view icon) {
  Image& well = kit::Well(row, kit::Sized(370, 200));
  kit::Term(well, Band(Anchor::Top, -46, 56, 20), kit::Style::Note.Sized(44), term);
  return kit::IconText(well, Band(Anchor::Bottom, 70, 92, 20), icon, kit::Style::Heading.Sized(80)).Caption();
}

}  // namespace

void PopupLeagueEnded::OnBuild() {
  _pauseTutorial = true;
  const kit::PopupParts frame = BuildFrame({.Size = {920, 1330}}, Closing::ByContent);
  _titleText = &frame.Title;

  LayoutGroup& column = kit::Column(frame.Content, Fill());
  Node& cup = kit::Group(column, "Cup", kit::Sized(320, 320));
  kit::Rays(cup, kit::Sized(520, 520));
  _cupIcon = &kit::Picture(cup, Fill(), {});
  kit::Term(column, kit::Sized(780, 90), kit::Style::Heading, ScriptTerms::Leagues::ranking_over);

  LayoutGroup& figures = kit::Row(column, kit::Sized(780, 200));
  _rankText = &AddFigure(figures, ScriptTerms::Leagues::rank, "icons/crown");
  _starsText = &AddFigure(figures, ScriptTerms::Leagues::stars, "icons/star");
  _tipText = &kit::Term(column, kit::Sized(760, 200), kit::Style::Body, {});

  auto& next =
      kit::PushButton(column, "OnNextPress", kit::Sized(560, 170), kit::Green, ScriptTerms::Menu::Continue);
  next.OnClick.Subscribe(this, &PopupLeagueEnded::OnNextPress);
  // The back key does what the button does, as the frame leaves closing to its content.
  SetBackButton(next);
}

void PopupLeagueEnded::OnShowScreen() {
  PopupScreen::OnShowScreen();
  const auto& engine = Get<LeagueController>();
  // The current league has a score of its own, so the result must come from the previous one.
  const LeagueProgressData& league = engine.PreviousLeagueProgressData();
  const LeagueConfig& tier = engine.GetLeagueConfig(league.LeagueIndex);
  _cupIcon->SetSprite(tier.Icon);
  _titleText->SetTerm(tier.Name);
  _rankText->SetText(std::to_string(league.PlayerRank));
  _starsText->SetText(std::to_string(league.Score));
  // Tiers count from 0, so of 5 tiers the highest has index 4.
  const bool isHighest = league.LeagueIndex == engine.Config().TierCount() - 1;
  _tipText->SetTerm(isHighest ? ScriptTerms::Leagues::congrats_text_pop
                              : ScriptTerms::Leagues::eop_top10_instructions);
}

}  // namespace Vaskel
