// The road's banner on the home view. It takes in a won level's items and hands out the stages' prizes.
#pragma once

#include "economy/counters/economy_screen_element.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class RoadCountdown;
struct RoadEventConfig;
class RoadRewardProgress;

class RoadEventWidget : public EconomyScreenElement {
 public:
  void RefreshVisuals();
  void OnClick();
  void OnLockedClicked();

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void OnScreenShowed() override;
  void OnScreenActivated() override;
  void OnScreenHidden(HideResult hideResult) override;
  void AfterFlyArrived(RewardsCollection& rewards, SourceInt progress) override;

 private:
  // The clock may leave the run and come back while home stays open, and nothing else would tell.
  void FollowTheWindow();
  void BuildAvailable();
  void BuildLocked();
  void HideHolder();
  void Unsubscribe();
  Task<> PresentGrowth(RewardsCollection& rewards, SourceInt progress);

  RoadRewardProgress* _roadRewardProgress = nullptr;
  RoadCountdown* _countdown = nullptr;
  Node* _holder = nullptr;
  Node* _availableHolder = nullptr;
  Node* _lockedHolder = nullptr;
  Label* _unlockAt = nullptr;
  // The run whose road is shown, if any.
  const RoadEventConfig* _shownEvent = nullptr;
  bool _isScreenShown = false;
  Task<> _following;
};

}  // namespace Vaskel
