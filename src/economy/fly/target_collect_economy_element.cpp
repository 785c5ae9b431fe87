/*
 * While enabled, listens to one economy item and turns a change that names a source into a flight
 * from that source to the counter. A loss or a negative total sends a single icon and leaves the
 * number alone. Otherwise the increment flies in piece by piece, and an increment of 0 launches no
 * icon.
 */
#include "economy/fly/target_collect_economy_element.h"

#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"
#include "economy/effects/game_effect_fly_reward.h"
#include "economy/fly/animated_amount_text.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

TargetCollectEconomyElement::TargetCollectEconomyElement(AnimatedAmountText& animatedAmount,
                                                         EconomySourceIntDataSO& item, Node* flyingsHolder)
    : _animatedAmount(animatedAmount), _economySourceIntDataSO(item), _flyingsHolder(flyingsHolder) {}

void TargetCollectEconomyElement::OnEnable() {
  _economySourceIntDataSO.Subscribe(this, &TargetCollectEconomyElement::OnItemChanged);
}

void TargetCollectEconomyElement::OnDisable() {
  _economySourceIntDataSO.Unsubscribe(this, &TargetCollectEconomyElement::OnItemChanged);
}

void TargetCollectEconomyElement::OnItemChanged(const SourceInt& value) {
  if (!value.Source) return;
  // The icons are initialised during the Display call itself, so this callback isn't needed once
  // they are in the air.
  AnimatedAmountText::FlyOptions options{.RewardFlyInit = [this](Node& flying) { RewardFlyInit(flying); }};
  // Something was spent, or the item is now unlimited.
  if (value.IncludedIncrement < 0 || value.Total < 0) {
    _animatedAmount.DisplayFlyingNoSet(value.Source->Position(), std::move(options));
    return;
  }
  // Set for gains only: the single icon above flies as a child of the counter.
  options.Holder = _flyingsHolder ? _flyingsHolder.Get() : &Get<UIManager>().OnTopCanvas();
  // The total is read again when the flight ends, since the item may change meanwhile.
  _animatedAmount.DisplayFlyingAfterDataSet([&item = _economySourceIntDataSO] { return item.Total(); },
                                            value.IncludedIncrement, value.Source->Position(),
                                            std::move(options));
}

void TargetCollectEconomyElement::RewardFlyInit(Node& flying) const {
  const auto* effect = dynamic_cast<const GameEffectSO*>(&_economySourceIntDataSO);
  auto* effectReward = flying.GetComponent<GameEffectFlyReward>();
  // Setup needs both an effect item and an icon made for effects. Failing either, a FlyReward gets
  // the item's sprite, or keeps its template's if the item has none.
  if (effect && effectReward) return effectReward->Setup(*effect);
  const auto* reward = flying.GetComponent<FlyReward>();
  if (reward && _economySourceIntDataSO.Icon) reward->Image->SetSprite(_economySourceIntDataSO.Icon);
}

}  // namespace Vaskel
