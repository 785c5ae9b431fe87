// Base of the home widgets that follow a feature's item while their screen is on top, and fly it in.
#pragma once

#include <functional>

#include "core/data/economy_item.h"
#include "engine/task/task.h"
#include "ui/screens/hide_result.h"

namespace pluck {
class Shaker;
}

namespace Vaskel {

class AnimatedAmountText;
class EconomyRewardLateStartSystem;
class RewardsCollection;

// A subclass sets its parts in OnBuild and its system in OnStart. An Animator on the counter's node, if there
// is one, needs a state "available".
class EconomyScreenElement : public Component {
 public:
  // The badge, its sheen, and a motion that repeats while it is on.
  Task<> SwitchNotification(bool isOn);
  void TriggerVisualAvailableAnimation() const;
  virtual void SetActive(bool isActive) { GetNode().SetActive(isActive); }
  Node& CollectPivot() const;

  // Is handed each flying object before it shows.
  std::function<void(Node&)> FlyRewardOnInit;

 protected:
  // Overrides of these call the base first.
  void OnCreate() override;
  virtual void OnScreenShowed();
  virtual void OnScreenActivated();
  virtual void OnScreenDeactivated();
  virtual void OnScreenHidden(HideResult /*hideResult*/) {}
  // The first part of a flight has landed; at once for a silent change.
  virtual void AfterFlyArrived(RewardsCollection& /*rewardsCollection*/, SourceInt /*progress*/) {}

  void OnAfterEconomyDataUpdated(const SourceInt& progress, RewardsCollection& rewardsCollection);

  AnimatedAmountText* _animatedAmount = nullptr;
  // Both are optional.
  Node* _notification = nullptr;
  Node* _iconSheen = nullptr;
  // For a tap on the widget while it is locked.
  Shaker* _lockedUiShaker = nullptr;
  EconomyRewardLateStartSystem* _economySystem = nullptr;

 private:
  void StopFollowing();

  bool _cachedNotificationState = false;
  bool _wantsSheen = false;
  Task<> _availableAnimation;
  // Every flight ends on this, since a long one may outlast a later short one.
  int _total = 0;
};

}  // namespace Vaskel
