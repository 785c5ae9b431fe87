/*
 * Runs the home view: its buttons start the current level or open the options, and a won level's
 * rewards are claimed here one kind after another. Animations are registered through PokeWhenReady
 * and wait there until OnHomePageReady reports that the rewards are done, when they play in order
 * with small gaps. Once another state than the menu is asked for, the view stops answering taps.
 */
#include "ui/home/view_main_menu.h"

#include "core/audio/sound_manager.h"
#include "core/flow/game_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/counters/icon_amount_box.h"
#include "economy/rewards/rewards_collection.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "features/road/road_system.h"
#include "ui/bars/top_bar.h"
#include "ui/kit/home_button.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/options/popup_options.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {
namespace {

constexpr float kPopScale = 0.7f;
constexpr Seconds kPopTime = 0.4s;
constexpr int kLongestPokeGapMs = 100;
constexpr int kDemoCoins = 30;
constexpr Seconds kAfterClaimTime = 0.3s;
constexpr Seconds kAfterRoadClaimTime = 0.2s;

// A random gap, so that the buttons don't move in an even beat.
Wait PokeGap() {
  return Delay(std::chrono::milliseconds(CosmeticRandom().Range(0, kLongestPokeGapMs)));
}

}  // namespace

void ViewMainMenu::OnStart() {
  BaseMenuScreen::OnStart();
  // This finds just the home buttons that are there by now; one added later has to be passed to
  // PokeWhenReady.
  for (auto* jump : GetNode().GetComponentsInChildren<kit::HomeButtonJump>()) PokeWhenReady(*jump);
  GameActionsFlags::OnHomePageReady().Subscribe(this, &ViewMainMenu::OnHomePageReady);
  _stateMachine->OnStateAsked.Subscribe(this, &ViewMainMenu::OnStateAsked);
}

// The view stays in sight for a moment after a level has been asked for, and whatever a tap opened then would
// come up over the level: the options, a feature's screen, the league. It answers again when it is shown.
void ViewMainMenu::OnStateAsked(const GameStateEventSO& state) {
  // States are told apart by address, so a copy of Menu would count as another state.
  if (&state != &_stateMachine->Menu) GetBaseScreen().InteractionsEnabled(false);
}

void ViewMainMenu::OnShowScreen() {
  BaseMenuScreen::OnShowScreen();
  PlayButton->GetNode().SetLocalScale(1).Child(0).SetLocalScale(1);
  _LevelButton->SetActive(true).SetLocalScale(kPopScale);
  // Showing the view again within 0.4 s would otherwise leave two tweens writing the same scale.
  _levelButtonPop.Kill();
  _levelButtonPop = TweenScale(*_LevelButton, 1, kPopTime).SetEase(Ease::OutBack);
}

void ViewMainMenu::OnPlayPress() {
  // The mode is set first, so that the start already finds Classic.
  _stateMachine->GameMode.Set(GameMode::Classic);
  _gameManager->OnUserStartCurrentLevel();
}

void ViewMainMenu::OnOptionsClick() {
  UIManager::ShowScreen<PopupOptions>();
}

void ViewMainMenu::DemoClick() {
  _playerData->CoinsData.Increment(kDemoCoins, _middle);
}

void ViewMainMenu::DemoExplainTray() {
  UIManager::ShowScreen<PopupExplainTray>();
}

// A kind that isn't pending is passed over without a pause. Cancelling cuts the waits short but
// skips no claim. The collection is held by reference across the waits, so its owner must keep it
// alive until the task ends.
Task<> ViewMainMenu::AnimateCollectRewards(RewardsCollection& pendingRewards, CancellationToken token) {
  if (const auto coins = pendingRewards.HasCoins()) {
    pendingRewards.ClaimAndClear(coins, &Get<TopBar>().CoinsBox().CollectTransform(), token.IsCanceled());
    co_await token.WaitIfNotCanceled(kAfterClaimTime);
  }
  if (const auto stars = pendingRewards.HasStars()) {
    pendingRewards.ClaimAndClear(stars, &GetNode(), token.IsCanceled());
    co_await token.WaitIfNotCanceled(kAfterClaimTime);
  }
  if (const auto roadItems = pendingRewards.HasRoadAccItems()) {
    pendingRewards.ClaimAndClear(roadItems, nullptr, token.IsCanceled());
    co_await token.WaitIfNotCanceled(kAfterRoadClaimTime);
  }
  // Takes the kinds that have no step of their own above.
  pendingRewards.ClaimAllAndClear();
  co_await WaitWhile([] { return Get<RoadSystem>().DisplayingRewardsPending; });
}

void ViewMainMenu::PokeWhenReady(Animation& animation) {
  // Kept as a handle, because the component may be gone by the time the rewards arrive.
  _animationsToPokeOnReady.emplace_back(animation);
}

void ViewMainMenu::PokeWhenReady(Animator& animator) {
  _animatorsToPokeOnReady.emplace_back(animator);
}

Task<> ViewMainMenu::OnHomePageReady(bool afterRewards) {
  if (!afterRewards) co_return;
  // The loop runs over a copy: it is suspended at each gap, and a PokeWhenReady in the meantime
  // could move the vector's elements from under it.
  for (const Handle<Animation>& animation : std::vector(_animationsToPokeOnReady)) {
    co_await PokeGap();
    // Tested after the gap and not before, since the button may be destroyed or hidden during it.
    if (animation && animation->IsActiveAndEnabled()) animation->Play();
  }
  for (const Handle<Animator>& animator : std::vector(_animatorsToPokeOnReady)) {
    co_await PokeGap();
    if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger("Poke");
  }
  PlaySound(&SoundCatalogue::UISmallSuccess);
}

}  // namespace Vaskel
