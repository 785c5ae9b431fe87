/*
 * Scales a counter in and out, and shows the changes of the amount it is subscribed to. Each
 * update's sign, source and silent flag decide whether the number is set, counted or joined by a
 * flight.
 */
#include "economy/counters/icon_amount_box.h"

#include <utility>

#include "core/services/game_service_locator.h"
#include "economy/fly/animated_amount_text.h"
#include "engine/tween/tweens.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void IconAmountBox::Switch(bool isOn, bool canAdd) {
  Node& box = GetNode();
  // Active before it grows; on the way out it is deactivated after it has shrunk.
  if (isOn) box.SetActive(true);
  // Ends a hide still under way, which could otherwise deactivate a box just switched on.
  _switching.Kill();
  _switching = TweenScale(box, isOn ? 1.0f : 0.0f, SWITCH_TRANSITION_DURATION);
  if (!isOn) _switching.OnComplete([&box] { box.SetActive(false); });
  _canAdd = canAdd;
  SwitchAddButton(canAdd);
}

void IconAmountBox::SwitchAddButton(bool isOn) {
  _addButtonHolder->SetActive(isOn);
}

void IconAmountBox::Subscribe(EconomySourceIntDataSO& amountData, std::function<void()> onAddClick) {
  _onAddAction = std::move(onAddClick);
  amountData.Subscribe(this, &IconAmountBox::OnDataUpdated);
  _animatedAmount->Display(amountData.Total());
}

void IconAmountBox::Unsubscribe(EconomySourceIntDataSO& amountData) {
  amountData.Unsubscribe(this, &IconAmountBox::OnDataUpdated);
}

void IconAmountBox::OnDataUpdated(const SourceInt& sourceInt) {
  _total = sourceInt.Total;
  const bool isSpent = sourceInt.IncludedIncrement < 0;
  // A silent change, or a gain without a source, is set at once. A spend of 5 without a source
  // counts down; with one, it flies without handing over the total.
  if (sourceInt.Silent || (!sourceInt.Source && !isSpent)) {
    _animatedAmount->Display(_total);
  } else if (!sourceInt.Source) {
    _animatedAmount->DisplayLinear(_total);
  } else if (isSpent) {
    _animatedAmount->DisplayFlyingNoSet(sourceInt.Source->Position(), {});
  } else {
    _animatedAmount->DisplayFlyingAfterDataSet([this] { return _total; }, sourceInt.IncludedIncrement,
                                               sourceInt.Source->Position(),
                                               {.Holder = &Get<UIManager>().OnTopCanvas()});
  }
}

bool IconAmountBox::IsCounting() const {
  return GetNode().IsActiveSelf() && _animatedAmount->IsAnimating();
}

void IconAmountBox::OnAddClick() const {
  // Calling an empty std::function would throw.
  if (_onAddAction) _onAddAction();
}

}  // namespace Vaskel
