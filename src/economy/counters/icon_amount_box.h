// A counter of the top bar: an item's icon, its amount, and a button to get more.
#pragma once

#include <functional>
#include <string>

#include "core/data/economy_item.h"
#include "economy/fly/reward_fly_settings.h"
#include "engine/tween/tween.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class AnimatedAmountText;

// It is hidden until it is switched on.
class IconAmountBox : public Component {
 public:
  static constexpr Seconds SWITCH_TRANSITION_DURATION = 0.15s;

  struct Look {
    std::string Icon;
    SoundID ArriveSound = SoundID::None;
    const RewardFlySettingsScriptableObject* Flight = &FlySettings::kDefault;
    // Leaves the capsule free for another text.
    bool AmountOnIcon = false;
  };

  explicit IconAmountBox(Look look) : _look(std::move(look)) {}

  void Switch(bool isOn, bool canAdd);
  void SwitchAddButton(bool isOn);
  void Subscribe(EconomySourceIntDataSO& amountData, std::function<void()> onAddClick);
  void Unsubscribe(EconomySourceIntDataSO& amountData);
  void OnDataUpdated(const SourceInt& sourceInt);
  void OnAddClick() const;
  // In sight, with rewards still flying in or the number still counting.
  bool IsCounting() const;

  // Where a won level's coins fly from.
  Node& CollectTransform() const { return *_collectTransform; }
  void SetCollectTransform(Node& point) { _collectTransform = point; }

 protected:
  void OnBuild() override;

  AnimatedAmountText* _animatedAmount = nullptr;
  Image* _icon = nullptr;
  Label* _capsuleText = nullptr;
  // As the screen on top asked.
  bool _canAdd = true;

 private:
  Look _look;
  Handle<Node> _collectTransform;
  Node* _addButtonHolder = nullptr;
  std::function<void()> _onAddAction;
  Tween _switching;
  // Every flight ends on this, since a long one may outlast a later short one.
  int _total = 0;
};

}  // namespace Vaskel
