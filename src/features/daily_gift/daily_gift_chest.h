// One of the three boxes of the daily gift.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/rewards/rewards_ledger.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Animator;
class Button;
class Image;
}  // namespace pluck

namespace Vaskel {

class IconAmountReward;

// What the picked box holds is owed from the moment it opens, and its double from the moment the ad ends.
class DailyGiftChest : public Component {
 public:
  // Of icons/gift_COLOUR.
  explicit DailyGiftChest(std::string colour) : _colour(std::move(colour)) {}

  void Setup(std::function<void(DailyGiftChest&)> onGiftClick) { _onClick = std::move(onGiftClick); }
  void OnClick();
  void Open(const RemoteConfigEconomyAmount& todayGift, bool displayOnly);
  void SetNotPicked();
  // Pays that many times the reward, less what has been paid.
  void Claim(int multiplayer);
  Task<> DoubleRewardAnimatedAndClaim();
  void Reset();

 private:
  void OnBuild() override;
  void OnEnable() override;
  Task<> PresentReward();
  void Owe(int times);
  void PunchTile();

  std::string _colour;
  Node* _holder = nullptr;
  Image* _picture = nullptr;
  Node* _rewardPivot = nullptr;
  Animator* _animator = nullptr;
  Button* _button = nullptr;
  Node* _pickedChestFX = nullptr;

  Tween _seq;
  std::function<void(DailyGiftChest&)> _onClick;
  std::optional<RemoteConfigEconomyAmount> _reward;
  Handle<IconAmountReward> _rewardVisual;
  OwedRewards _owed;
  int _timesOwed = 0;
};

}  // namespace Vaskel
