/*
 * Ties a counter widget to the life of its menu screen and to an economy system's updates. It
 * follows the system from the screen's activation until it is deactivated or hidden. An update is
 * either displayed at once or flown in from its source, and both ways end in AfterFlyArrived,
 * where a subclass can react. SwitchNotification runs the badge, the repeated animation and the
 * sheen beside this.
 */
#include "economy/counters/economy_screen_element.h"

#include <utility>

#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/rewards/economy_reward_late_start_system.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kFirstAvailableDelay = 1s;
constexpr Seconds kAvailableInterval = 4s;
// So that the widgets of one screen don't shine in step.
constexpr int kShortestSheenDelayMs = 200, kLongestSheenDelayMs = 600;

}  // namespace

void EconomyScreenElement::OnCreate() {
  // The widget has to sit somewhere below a BaseMenuScreen, since the result is used unchecked.
  BaseMenuScreen& screen = *GetNode().GetComponentInParent<BaseMenuScreen>();
  screen.OnActivatedCallbacks.Subscribe(this, &EconomyScreenElement::OnScreenActivated);
  screen.OnDeactivatedCallbacks.Subscribe(this, &EconomyScreenElement::OnScreenDeactivated);
  screen.OnShowedCallbacks.Subscribe(this, [this, &screen] {
    // Each opening replaces the screen's hidden callbacks.
    screen.OnHiddenCallbacks.Subscribe(this, &EconomyScreenElement::OnScreenHidden);
    screen.OnHiddenCallbacks.Subscribe(this, &EconomyScreenElement::StopFollowing);
    OnScreenShowed();
  });
  // Looks at _animatedAmount, so a subclass must have set that by now.
  SwitchNotification(false);
}

void EconomyScreenElement::OnScreenShowed() {
  // Forgets the last state, so that the next switch to on counts as a change and starts the
  // repeated animation again.
  _cachedNotificationState = false;
  _availableAnimation.Cancel();
  if (_economySystem) _economySystem->DisplayingRewardsPending = false;
}

void EconomyScreenElement::OnScreenActivated() {
  DebugLog::CyanText("sub " + GetNode().Name());
  // A screen can come to the top twice without having been covered in between.
  StopFollowing();
  if (!_economySystem) return;
  _economySystem->OnAfterEconomyDataUpdated.Subscribe(this, &EconomyScreenElement::OnAfterEconomyDataUpdated);
}

void EconomyScreenElement::OnScreenDeactivated() {
  DebugLog::CyanText("unsub " + GetNode().Name());
  StopFollowing();
}

void EconomyScreenElement::StopFollowing() {
  if (!_economySystem) return;
  _economySystem->OnAfterEconomyDataUpdated.Unsubscribe(this,
                                                        &EconomyScreenElement::OnAfterEconomyDataUpdated);
}

void EconomyScreenElement::OnAfterEconomyDataUpdated(const SourceInt& progress,
                                                     RewardsCollection& rewardsCollection) {
  // Set before either way is taken, because flights ask for it later. One begun at a total of 15
  // ends on 16 if one more arrives meanwhile.
  _total = progress.Total;
  // Nothing flies into a counter that isn't shown.
  if (progress.Silent || !_animatedAmount->IsActiveAndEnabled()) {
    _animatedAmount->Display(progress.Total);
    AfterFlyArrived(rewardsCollection, progress);
    return;
  }
  // Without a source, the reward flies out of the counter's own pivot.
  const Node& source = progress.Source ? *progress.Source : CollectPivot();
  _animatedAmount->DisplayFlyingAfterDataSet([this] { return _total; }, progress.IncludedIncrement,
                                             source.Position(),
                                             {.RewardFlyInit = FlyRewardOnInit,
                                              .Holder = &Get<UIManager>().OnTopCanvas(),
                                              .OnFirstFractionFinish = [this, &rewardsCollection, progress] {
                                                AfterFlyArrived(rewardsCollection, progress);
                                              }});
}

Task<> EconomyScreenElement::SwitchNotification(bool isOn) {
  const bool hasAnimator = _animatedAmount->GetNode().GetComponent<Animator>() != nullptr;
  // The exchange returns the former state, so asking twice for the same one doesn't restart the
  // delay. Once on, the animation plays after 1 s, 5 s, 9 s and so on.
  if (hasAnimator && std::exchange(_cachedNotificationState, isOn) != isOn) {
    _availableAnimation.Cancel();
    if (isOn) {
      _availableAnimation = InvokeRepeating(*this, kFirstAvailableDelay, kAvailableInterval,
                                            [this] { TriggerVisualAvailableAnimation(); });
    }
  }
  if (_notification) _notification->SetActive(isOn);
  if (!_iconSheen) co_return;
  // Two waits may end in either order, so the last wish is kept.
  _wantsSheen = isOn;
  co_await Delay(
      std::chrono::milliseconds(CosmeticRandom().Range(kShortestSheenDelayMs, kLongestSheenDelayMs)));
  // Switched on with a wait of 600 ms, then off 100 ms later with one of 200 ms, the sheen is set
  // at 300 and at 600 ms, both times to off.
  _iconSheen->SetActive(_wantsSheen);
}

void EconomyScreenElement::TriggerVisualAvailableAnimation() const {
  // Looked up on each call, and without an Animator nothing happens.
  if (auto* animator = _animatedAmount->GetNode().GetComponent<Animator>()) animator->SetTrigger("available");
}

Node& EconomyScreenElement::CollectPivot() const {
  return _animatedAmount->CollectPivot();
}

}  // namespace Vaskel
