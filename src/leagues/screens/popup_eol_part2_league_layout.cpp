#include "core/services/game_service_locator.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/fly/fly_reward.h"
#include "economy/fly/target_collect_economy_element.h"
#include "leagues/board/league_displayer.h"
#include "leagues/league_system.h"
#include "leagues/screens/popup_eol_part2_league.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupEOLPart2League::OnBuild() {
  Node& screen = GetNode();
  kit::Backdrop(screen);
  _leagueDisplayer = &screen.AddChild<LeagueDisplayer>("League", Fill({.Bottom = 520}));
  BuildStarsCounter();

  Image& shelf = kit::Frame(screen, At(Anchor::Bottom, {0, 376}, {LeagueDisplayer::kBoardWidth, 256}));
  BuildRewards(shelf.GetNode(), Fill({40, 20, 40, 34}));
  BuildButtons(screen, At(Anchor::Bottom, {0, 130}, {860, 170}));
  kit::Confetti(screen, {}, ParticleSystem::Start::OnEnable);
}

void PopupEOLPart2League::BuildStarsCounter() {
  const kit::PillParts pill = kit::Pill(*this, At(Anchor::Top, {370, -94}, {240, 84}), "icons/star", "0");
  auto& counter = pill.Root.Add<AnimatedAmountText>(
      AnimatedAmountText::Parts{.Text = &pill.Value,
                                .IconScaler = &pill.Icon.GetNode(),
                                .RewardPrefab = FlyReward::Template("icons/star", SoundID::Star)});
  EconomySourceIntDataSO& stars = Get<LeagueSystem>().StarsAcc();
  pill.Root.Add<TargetCollectEconomyElement>(counter, stars);
  stars.Subscribe(&counter, [&counter](const SourceInt& change) {
    if (change.IncludedIncrement == 0) {
      counter.Display(change.Total);
    } else if (!change.Source) {
      counter.DisplayLinear(change.Total);
    }
  });
}

}  // namespace Vaskel
