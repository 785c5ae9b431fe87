/*
 * Draws a league's header and board, and animates the player's climb after stars are added.
 * Rebuilds pass through StartBuilding, which stops the previous one and runs
 * GenerateLeagueLeaderboard: header, fixed rows, then the scrolling list. The player's row is a
 * separate floating cell, moved by tweens while `_building` runs and pinned to its resting height
 * by OnLateUpdate otherwise. `_cachedForPreviousLeague` decides which league these steps read, so
 * it is set before anything is drawn.
 */
#include "leagues/board/league_displayer.h"

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "leagues/board/cell_league_leaderboard_entry.h"
#include "leagues/board/scroll_view_league_vertical_info.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/league_system.h"
#include "leagues/screens/popup_league_intro.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr int kNeighbours = 2;
constexpr Seconds kStarsFlightTime = 1000ms, kStarsCountTime = 100ms;

constexpr float kLiftedScale = 1.1f;
constexpr Seconds kLiftTime = 0.2s;
constexpr Seconds kClimbTime = 0.5s, kClimbLandsAfter = 450ms, kBeforeFanfare = 300ms;
constexpr Seconds kGlideTime = 0.3s, kGlideLandsAfter = 200ms;
constexpr Seconds kLandingTime = 1s;

}  // namespace

void LeagueDisplayer::OnShow(bool forPreviousLeague) {
  // Dropping the earlier subscription first keeps a second OnShow without an OnHide from
  // subscribing twice.
  OnHide();
  LeagueController::OnLeagueTimerUpdated().Subscribe(this, &LeagueDisplayer::OnLeagueTimerUpdated);
  Rebuild(forPreviousLeague);
  _playerEntryDummy->SwitchSheen(false);
}

void LeagueDisplayer::OnHide() {
  LeagueController::OnLeagueTimerUpdated().Unsubscribe(this, &LeagueDisplayer::OnLeagueTimerUpdated);
}

void LeagueDisplayer::OnLeagueTimerUpdated(std::chrono::milliseconds timeLeft) {
  if (!_cachedForPreviousLeague) _leagueTimer->SetText(LeagueController::GetTimeLeftString(timeLeft));
}

void LeagueDisplayer::OnInfoButtonPress() {
  UIManager::ShowScreen<PopupLeagueIntro>();
}

void LeagueDisplayer::OnLeagueResumed(const LeagueProgressData& league) {
  Log::Info(fmt::format("OnLeagueResumed: {} player rank: {}", league.Uid, league.PlayerRank));
  Rebuild(false);
}

void LeagueDisplayer::SubmitScore(int starsIncrement, bool animated) {
  Get<LeagueController>().SubmitScoreToCurrentLeague(starsIncrement);
  StartBuilding(false, animated);
}

Task<> LeagueDisplayer::TryCollectStars(int starsIncrement, Node* source) {
  auto& leagues = Get<LeagueSystem>();
  // The counter starts at the score without the new stars: with a score of 40 and 5 stars it goes
  // from 40 to 45. The league itself gets them only after the wait.
  leagues.StarsAcc().Set(Get<LeagueController>().CurrentLeagueProgressData().Score);
  leagues.StarsAcc().Increment(starsIncrement, source);
  co_await Delay(source ? kStarsFlightTime : kStarsCountTime);
  leagues.HandInStars(starsIncrement);
  // The player may have left by now, and shouldn't hear the climb.
  StartBuilding(false, IsActiveAndEnabled());
}

void LeagueDisplayer::StartBuilding(bool forPreviousLeague, bool animated) {
  _cachedForPreviousLeague = forPreviousLeague;
  _building.Cancel();
  // The list needs its own cancel, since a climb into the fixed rows starts it without waiting for
  // it.
  _listing.Cancel();
  KillTweens(_playerEntryDummy->GetNode());
  // A killed lift or landing can leave the row at an in-between scale, and without an animation
  // nothing else brings it back to 1.
  if (!animated) _playerEntryDummy->GetNode().SetLocalScale(1);
  if (ShownLeague().Exists()) _building = GenerateLeagueLeaderboard(animated);
}

const LeagueProgressController& LeagueDisplayer::ShownLeague() const {
  const auto& engine = Get<LeagueController>();
  return _cachedForPreviousLeague ? engine.PreviousLeagueProgressData() : engine.CurrentLeagueProgressData();
}

Task<> LeagueDisplayer::GenerateLeagueLeaderboard(bool animated) {
  ShowHeader();
  ShowFixedRows();
  if (!animated) {
    co_await UpdateList(false);
    co_return;
  }

  Node& floating = _playerEntryDummy->GetNode();
  TweenScale(floating, kLiftedScale, kLiftTime).SetEase(Ease::OutBack);
  PlaySound(&SoundCatalogue::LeaderClimbUp);
  if (_playerEntry) {
    // The list follows at once: until it does, it has a hole where the player was.
    UpdateList(true);
    co_await Delay(kLiftTime);
    TweenLocalMoveY(floating, RestingHeight(), kClimbTime).SetEase(Ease::InOutCirc);
    // The landing starts 50 ms before the 500 ms climb ends. The wait for the fanfare outlasts
    // that rest, so OnLateUpdate takes over only once the row has arrived.
    co_await Delay(kClimbLandsAfter);
    Land();
    co_await Delay(kBeforeFanfare);
    PlaySound(&SoundCatalogue::UITada);
  } else {
    // The player's cell moves with the list, so the row waits at the height of the list's node
    // until the scroll is over, and then glides to where the cell came to rest.
    TweenLocalMoveY(floating, HeightOf(_verticalScroll->GetNode()), kGlideTime);
    co_await UpdateList(true);
    TweenLocalMoveY(floating, RestingHeight(), kGlideTime);
    co_await Delay(kGlideLandsAfter);
    Land();
    // Waits out the last 100 ms of the glide. If the task ended sooner, OnLateUpdate would pin the
    // row while the tween still moved it.
    co_await Delay(kGlideTime - kGlideLandsAfter);
  }
}

Task<> LeagueDisplayer::UpdateList(bool animated) {
  _listing = _verticalScroll->UpdateData(ShownLeague(), animated, kTopRows);
  return _listing;
}

void LeagueDisplayer::Land() {
  PlaySound(&SoundCatalogue::UIRankingLand);
  // This may go on after the building has ended, since OnLateUpdate sets the position and leaves
  // the scale alone.
  TweenScale(_playerEntryDummy->GetNode(), 1, kLandingTime).SetEase(Ease::OutElastic);
  _playerEntryDummy->SwitchSheen(true);
}

void LeagueDisplayer::ShowHeader() {
  const LeagueProgressController& league = ShownLeague();
  const LeagueConfig& tier = Get<LeagueController>().GetLeagueConfig(league.LeagueIndex);
  _leagueNameLabel->SetTerm(tier.Name);
  _leagueIcon->SetSprite(tier.Icon);
  if (_cachedForPreviousLeague || league.IsCompleted()) {
    _leagueTimer->SetTerm(ScriptTerms::Leagues::Ended_notification);
  } else {
    OnLeagueTimerUpdated(league.GetRemainingTime());
  }
}

void LeagueDisplayer::ShowFixedRows() {
  const LeagueProgressController& league = ShownLeague();
  const auto show = [&](CellLeagueLeaderboardEntry& cell, const LeaderboardEntry& row, bool showPlayer) {
    cell.Initialize(row, Get<LeagueSystem>().GetLeagueRankCoinReward(row.Rank, league.LeagueIndex),
                    showPlayer);
  };
  const auto top = league.GetLeaderboard(kTopRows, kNeighbours, kNeighbours).TopEntries;
  // Cleared first, because the loop sets it only for a player in the top rows. A leftover would
  // hold the floating row on a fixed cell that is no longer the player's.
  _playerEntry = nullptr;
  for (std::size_t i = 0; i < _currentLeaderboardTop.size(); ++i) {
    CellLeagueLeaderboardEntry& cell = *_currentLeaderboardTop[i];
    cell.GetNode().SetActive(i < top.size());
    if (i >= top.size()) continue;
    show(cell, *top[i], false);
    if (top[i]->IsPlayer) _playerEntry = &cell.GetNode();
  }
  show(*_playerEntryDummy, league.PlayerEntry(), true);
}

void LeagueDisplayer::OnLateUpdate() {
  if (!_building.IsRunning()) _playerEntryDummy->GetNode().SetLocalPosition({0, RestingHeight(), 0});
}

float LeagueDisplayer::HeightOf(const Node& node) const {
  return _board->InverseTransformPoint(node.Position()).y;
}

// On the player's own cell, as far as that is in sight.
float LeagueDisplayer::RestingHeight() const {
  if (_playerEntry) return HeightOf(*_playerEntry);
  const float highest = HeightOf(*_scrollLimitTop), lowest = HeightOf(*_scrollLimitBottom);
  // The clamp keeps the row at the list's edge while its cell is partly beyond it. Without a cell
  // in sight, the player's index against the first visible one tells which edge to take.
  if (const Node* cell = _verticalScroll->PlayerCell())
    return std::max(lowest, std::min(HeightOf(*cell), highest));
  return _verticalScroll->IsPlayerAboveView() ? highest : lowest;
}

}  // namespace Vaskel
