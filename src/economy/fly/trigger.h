// For tuning a counter: bind OnCollectClick to a button and watch a few rewards fly in.
#pragma once

#include "economy/fly/animated_amount_text.h"

namespace Vaskel {

class Trigger : public Component {
 public:
  explicit Trigger(AnimatedAmountText& counter) : _counter(counter) {}

  void OnCollectClick() {
    const FlyPool pool{ExtensionsRewardsFly::NoPoolGetObject, ExtensionsRewardsFly::NoPoolDestroyObject};
    _counter->DisplayFlyingAfterDataSet([] { return kTotal; }, kAdded, GetNode().Position(), {.Pool = pool});
  }

 private:
  static constexpr int kAdded = 5, kTotal = 10;

  Handle<AnimatedAmountText> _counter;
};

}  // namespace Vaskel
