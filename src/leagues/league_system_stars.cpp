// The stars that the league is handed: each of them once, however they are claimed.
#include <algorithm>

#include "core/services/game_service_locator.h"
#include "economy/rewards/pending_level_rewards.h"
#include "leagues/league_system.h"
#include "leagues/league_system_shared.h"

namespace Vaskel {
namespace {

using league_system_parts::Leagues;

int PendingStars() {
  const auto stars = Get<PendingLevelRewards>().Earned().HasStars();
  return stars ? stars->Value : 0;
}

}  // namespace

// A level's stars count for the league that was running when it began, so that league is held past its end
// until they are in, back at home. What the last level owed is in by now, so a league that ended before this
// one began ends first.
void LeagueSystem::OnLevelStarting() {
  ReleaseCompletion();
  LeagueController::HoldCompletion(Leagues().Initialized());
}

void LeagueSystem::OnMenuPrepare() {
  HandInUpTo(PendingStars());
  ReleaseCompletion();
}

void LeagueSystem::ReleaseCompletion() {
  LeagueController::HoldCompletion(false);
  if (CheckInitialized()) Leagues().CompleteIfDue();
}

int LeagueSystem::StarsHandedIn() const {
  return std::clamp(_starsHandedIn.Value(), 0, kMostStars);
}

void LeagueSystem::HandInStars(int amount) {
  HandInUpTo(std::min(StarsHandedIn() + std::min(amount, kMostStars), PendingStars()));
}

void LeagueSystem::HandInUpTo(int earnedStars) {
  if (!Leagues().Initialized() || earnedStars <= StarsHandedIn()) return;
  Leagues().SubmitScoreToCurrentLeague(earnedStars - StarsHandedIn());
  _starsHandedIn.Set(earnedStars);
}

void LeagueSystem::OnBeforeSafetyCollect(RewardsCollection& rewards) {
  const auto stars = rewards.HasStars();
  if (!stars || !Leagues().Initialized()) return;
  HandInUpTo(stars->Value);
  rewards.ClaimAndClear(stars);
  // After a launch, the counter began at a score that may have held these stars already.
  EconomySourceItem().Set(Leagues().CurrentLeagueProgressData().Score);
}

// Claimed stars are no longer owed, so this is the league's last chance to get them.
void LeagueSystem::OnStarsChanged(const SourceInt& stars) {
  if (stars.IncludedIncrement <= 0) return;
  HandInUpTo(stars.IncludedIncrement);
  if (_starsHandedIn != 0) _starsHandedIn.Set(0);
}

}  // namespace Vaskel
