// The home sequence: the last level's rewards fly in, then whatever popups are due follow one by one.
#include "board/shape/shape_displayer.h"
#include "core/flow/game_mode_layer.h"
#include "core/flow/level_manager.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/flow_scope.h"
#include "economy/power_ups/power_ups_system.h"
#include "economy/shop/offers/impulse_offer_system.h"
#include "engine/ui/button.h"
#include "features/chapters/chapter_reward_system.h"
#include "features/daily_gift/daily_gift_system.h"
#include "features/road/road_system.h"
#include "leagues/league_system.h"
#include "ui/home/view_main_menu.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// Without rewards the sequence waits at least 0.5 + 0.25 = 0.75 s before it reports home as ready.
// With them it is 1.55 s plus the animation, unless the token is cancelled.
constexpr Seconds kArrivalTime = 500ms;
constexpr Seconds kAfterRewardsTime = 0.8s;
constexpr Seconds kBeforeReadyTime = 0.25s;

ViewMainMenu& HomeView() {
  return UIManager::GetScreen<ViewMainMenu>();
}

}  // namespace

void LevelManager::OnMenuPrepare() {
  _leavingWonLevel.reset();
  // The order matters. EndAttempt drops a win that is booked while its attempt still lives, so
  // CloseWonLevel closes only a win whose attempt is already over. That in turn has to precede
  // Reset, which switches to Classic: the mode decides whether the level index grows or the daily
  // puzzle is marked completed.
  EndAttempt();
  CloseWonLevel();
  Reset();
  // Set after Reset, which clears this flag by ending the old sequence. The theme below also
  // relies on Reset, as it is then the classic strategy that picks it.
  DisplayingPopupsInMenuInProgress = true;
  HomeView().PlayButton->SetInteractable(false);
  GameModeLayer::Get().UpdateDifficultyTheme();
}

void LevelManager::Reset() {
  EndHomeSequence();
  // A fresh token replaces the one that EndHomeSequence has just cancelled. The other way round,
  // the next sequence would start with a cancelled token.
  _levelCollectRewardsToken = {};
  _stateMachine->GameMode.Set(GameMode::Classic);
  Get<ShapeDisplayer>().Reset();
}

void LevelManager::OnMenuBegin() {
  // If another state has already been asked for, OnStateAsked has had its turn and would not end a
  // sequence begun now.
  if (!_stateMachine->IsStayingIn(_stateMachine->Menu)) return;
  // The scope is stored before the coroutine is created, because its body dereferences
  // `_homeSequence`.
  _homeSequence = std::make_unique<FlowScope>();
  _homeSequence->Own(RunHomeSequence());
}

// Each step is owned by the sequence, so that it opens no further popup once a level has begun. What a step
// had yet to pay is in the ledger.
Task<> LevelManager::RunHomeSequence() {
  FlowScope& sequence = *_homeSequence;
  const CancellationToken token = _levelCollectRewardsToken;
  auto& leagues = Get<LeagueSystem>();
  const bool hasNews = Get<RoadSystem>().IsUnlocked().ThisLevel || leagues.HasNewsForHome() ||
                       Get<DailyGiftSystem>().IsUnlocked().ThisLevel;
  // Without news the player can start a level while the sequence still runs. With news the button
  // stays off until the popups are through.
  HomeView().PlayButton->SetInteractable(!hasNews);
  co_await Delay(kArrivalTime);

  // Noted before the animation gets the collection, because the ready signal at the end still
  // needs the answer.
  const bool thereWereRewards = !_levelRewards.Earned().IsEmpty();
  if (thereWereRewards) {
    co_await sequence.Own(HomeView().AnimateCollectRewards(_levelRewards.Earned(), token));
    co_await token.WaitIfNotCanceled(kAfterRewardsTime);
  }
  co_await sequence.Own(Get<RoadSystem>().VerifyAndPresentIntro(false, false));
  co_await sequence.Own(Get<PowerUpsSystem>().CheckInitialPopups(false));
  co_await sequence.Own(Get<DailyGiftSystem>().VerifyAndPresentPopup());
  co_await sequence.Own(Get<ChapterRewardSystem>().VerifyAndClaimRewards(token));
  co_await sequence.Own(Get<ImpulseOfferSystem>().VerifyAndPresentPopup());

  // Not awaited, unlike the steps above, so the sequence goes straight on to release the button.
  if (leagues.IsRunning()) leagues.CheckUpdatesPopups(false, false, false);

  DisplayingPopupsInMenuInProgress = false;
  HomeView().PlayButton->SetInteractable(true);
  co_await token.WaitIfNotCanceled(kBeforeReadyTime);
  GameActionsFlags::OnHomePageReady().Invoke(thereWereRewards);
}

void LevelManager::EndHomeSequence() {
  _homeSequence.reset();
  _levelCollectRewardsToken.Cancel();
  // A sequence that is cut short never reaches its own line that clears the flag, so it is cleared
  // here.
  DisplayingPopupsInMenuInProgress = false;
}

}  // namespace Vaskel
