// Flies every change of one item that names a source into a counter.
#pragma once

#include "core/data/economy_item.h"

namespace Vaskel {

class AnimatedAmountText;

// A change without a source is left to whoever owns the counter.
class TargetCollectEconomyElement : public Component {
 public:
  // Without a holder, the icons fly over every screen.
  TargetCollectEconomyElement(AnimatedAmountText& animatedAmount, EconomySourceIntDataSO& item,
                              Node* flyingsHolder = nullptr);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnItemChanged(const SourceInt& value);
  void RewardFlyInit(Node& flying) const;

  AnimatedAmountText& _animatedAmount;
  EconomySourceIntDataSO& _economySourceIntDataSO;
  Handle<Node> _flyingsHolder;
};

}  // namespace Vaskel
