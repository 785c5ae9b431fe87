// Components that pass an asset's notifications on to a layout's own handlers, while they are enabled.
#pragma once

#include "core/data/data_assets.h"
#include "engine/scene/component.h"

namespace Drovane::DataSystem {

// Enabling doesn't replay a data asset's value.
template <class Asset, class... Args>
class BasicRepeater : public Component {
 public:
  explicit BasicRepeater(Handle<Asset> asset = nullptr) : _asset(std::move(asset)) {}

  Signal<Args...> Targets;

 private:
  void OnEnable() override {
    if (_asset) _asset->Subscribe(this, &BasicRepeater::OnEventRaised);
  }
  void OnDisable() override {
    if (_asset) _asset->Unsubscribe(this, &BasicRepeater::OnEventRaised);
  }
  void OnEventRaised(Args... args) { Targets.Invoke(args...); }

  Handle<Asset> _asset;
};

using Repeater = BasicRepeater<SubscribableSO>;
using EventRepeater = Repeater;

// A data asset is also an event of its type, so one class serves both.
template <class T>
using TRepeater = BasicRepeater<TSubscribableSO<T>, const T&>;

using BoolDataRepeater = TRepeater<bool>;
using IntDataRepeater = TRepeater<int>;
using FloatDataRepeater = TRepeater<float>;
using BoolEventRepeater = TRepeater<bool>;
using IntEventRepeater = TRepeater<int>;
using FloatEventRepeater = TRepeater<float>;
using StringEventRepeater = TRepeater<std::string>;
using Vector3EventRepeater = TRepeater<Vec3>;

}  // namespace Drovane::DataSystem
