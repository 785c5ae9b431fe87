/*
 * Builds the end-of-level screen with the league board: backdrop, confetti, board, star counter,
 * then the rewards' shelf and the buttons below the board. The board and the counter are stored in
 * members that OnStart() and OnShowScreen() use unchecked, so both must be created here.
 */
#include "economy/fly/animated_amount_text.h"
#include "economy/fly/fly_reward.h"
#include "leagues/board/league_displayer.h"
#include "leagues/screens/popup_eol_part2_league.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupEOLPart2League::OnBuild() {
  Node& screen = GetNode();
  kit::Backdrop(screen);
  // Behind the board, so that it doesn't hide the climb.
  kit::Confetti(screen, Centered({0, 400}), ParticleSystem::Start::OnEnable);
  // The 520 kept free at the bottom is for the shelf and the buttons.
  _leagueDisplayer = &screen.AddChild<LeagueDisplayer>("League", Fill({.Bottom = 520}));
  const kit::PillParts stars = kit::Pill(screen, At(Anchor::Top, {370, -94}, {240, 84}), "icons/star");
  _starsCounter = &stars.Root.Add<AnimatedAmountText>(
      AnimatedAmountText::Parts{.Text = &stars.Value,
                                .IconScaler = &stars.Icon.GetNode(),
                                .RewardPrefab = FlyReward::Template("icons/star", SoundID::Star)});

  Image& shelf = kit::Frame(screen, At(Anchor::Bottom, {0, 376}, {LeagueDisplayer::kBoardWidth, 256}));
  BuildRewards(shelf.GetNode(), Fill({40, 20, 40, 34}));
  BuildButtons(screen, At(Anchor::Bottom, {0, 130}, {860, 170}));
}

}  // namespace Vaskel
