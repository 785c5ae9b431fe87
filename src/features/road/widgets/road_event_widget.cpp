#include "features/road/widgets/road_event_widget.h"

#include "board/symbols/symbol_scriptable_object.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/fly/fly_reward.h"
#include "engine/animation/shaker.h"
#include "engine/ui/label.h"
#include "features/road/road_system.h"
#include "features/road/screens/popup_road_details.h"
#include "features/road/widgets/road_countdown.h"
#include "features/road/widgets/road_reward_progress.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kRewardInterval = 500ms, kFollowInterval = 1s;

void ShowTargetCube(Node& flying) {
  const RoadEventConfig* event = Get<RoadSystem>().HasAvailableEvent();
  if (!event) return;
  flying.GetComponent<FlyReward>()->Image->SetSprite(event->TargetCube->FaceImageSkins.front().FaceImage);
}

}  // namespace

void RoadEventWidget::OnCreate() {
  EconomyScreenElement::OnCreate();
  GameServiceLocator::Register(*this);
  FlyRewardOnInit = ShowTargetCube;
  HideHolder();
}

void RoadEventWidget::OnStart() {
  _economySystem = &Get<RoadSystem>();
  _countdown->OnEnded.Subscribe(this, [] { Get<RoadSystem>().Config().StateUpdatedEvent.Invoke(); });
  _following = InvokeRepeating(*this, kFollowInterval, kFollowInterval, [this] { FollowTheWindow(); });
}

// Only reads: the saved run is the system's to switch. A growth that is being shown has the road to itself.
void RoadEventWidget::FollowTheWindow() {
  if (!_isScreenShown || _economySystem->DisplayingRewardsPending) return;
  const RoadEventInfo info = Get<RoadSystem>().GetActiveEventInfo();
  if ((info ? info.Event : nullptr) != _shownEvent) RefreshVisuals();
}

void RoadEventWidget::OnScreenShowed() {
  EconomyScreenElement::OnScreenShowed();
  // The home view may be opened again without having closed.
  Unsubscribe();
  Get<RoadSystem>().Config().StateUpdatedEvent.Subscribe(this, &RoadEventWidget::RefreshVisuals);
  Get<StateMachine>().Menu.SubscribePrepare(this, &RoadEventWidget::HideHolder);
  _isScreenShown = true;
  RefreshVisuals();
}

// Items may have arrived while another screen covered it.
void RoadEventWidget::OnScreenActivated() {
  EconomyScreenElement::OnScreenActivated();
  if (_economySystem && !_economySystem->DisplayingRewardsPending) RefreshVisuals();
}

void RoadEventWidget::OnScreenHidden(HideResult hideResult) {
  EconomyScreenElement::OnScreenHidden(std::move(hideResult));
  _isScreenShown = false;
  Unsubscribe();
}

void RoadEventWidget::Unsubscribe() {
  Get<RoadSystem>().Config().StateUpdatedEvent.UnsubscribeAll(this);
  Get<StateMachine>().Menu.UnsubscribeAll(this);
}

void RoadEventWidget::HideHolder() {
  _holder->SetActive(false);
}

void RoadEventWidget::RefreshVisuals() {
  const auto& road = Get<RoadSystem>();
  const RoadEventInfo info = _roadRewardProgress->Setup();
  // The last stage is shown like any other until it is full: its prize is still to be won.
  const bool isActive = static_cast<bool>(info);
  const bool isUnlocked = road.IsUnlocked().Unlocked;
  _shownEvent = isActive ? info.Event : nullptr;
  _countdown->Follow(isActive ? info.Event : nullptr);
  _holder->SetActive(isActive || !isUnlocked);
  _availableHolder->SetActive(isUnlocked);
  _lockedHolder->SetActive(!isUnlocked);
  if (!isUnlocked) {
    _unlockAt->SetParameter("LEVEL", std::to_string(road.Config().StartingLevel.GetStartingLevelNumber()));
  }
}

void RoadEventWidget::OnClick() {
  UIManager::ShowScreen<PopupRoadDetails>();
}

void RoadEventWidget::OnLockedClicked() {
  _lockedUiShaker->Shake();
}

void RoadEventWidget::AfterFlyArrived(RewardsCollection& rewards, SourceInt progress) {
  if (progress.IncludedIncrement > 0) PresentGrowth(rewards, std::move(progress));
}

// The ledger may empty `rewards` during any wait.
Task<> RoadEventWidget::PresentGrowth(RewardsCollection& rewards, SourceInt progress) {
  // A run that has ended still pays, from wherever the counters are.
  const bool shown = _holder->IsActiveInHierarchy();
  if (shown) {
    co_await _roadRewardProgress->AnimateAccumulated(progress.Total - progress.IncludedIncrement,
                                                     progress.IncludedIncrement);
  }
  while (!rewards.IsEmpty()) {
    Node* source = progress.Silent || !shown ? nullptr : &_roadRewardProgress->RewardIconTransform();
    rewards.ClaimAndClear(rewards.Items().front(), source, progress.Silent);
    if (!progress.Silent) co_await Delay(kRewardInterval);
  }
  _economySystem->DisplayingRewardsPending = false;
}

}  // namespace Vaskel
