// Shared values that notify their subscribers whenever they are set.
#pragma once

#include <utility>

#include "core/data/event_assets.h"

namespace Vaskel {

class ThemeAssetsCollectionScriptableObject;

enum class GameMode { Classic = 0, DailyPuzzle = 1 };

}  // namespace Vaskel

namespace Drovane::DataSystem {

// What Init does to a data asset.
enum class OnLoad { KeepValue, MarkNotSet, RestoreInitialValue };

template <class T>
class TDataSubscribableSO : public TSubscribableSO<T> {
 public:
  TDataSubscribableSO() = default;
  explicit TDataSubscribableSO(T initialValue, OnLoad onLoad = OnLoad::KeepValue)
      : _value(initialValue), _initialValue(std::move(initialValue)), _onLoad(onLoad) {}

  const T& Value() const { return _value; }
  // Whether a value has been published since loading.
  bool IsSet() const { return _isSet; }

  // Notifies even when the value stays the same.
  void Set(T newValue) {
    _isSet = true;
    _value = newValue;
    Invoke(newValue);
  }

  using TSubscribableSO<T>::Invoke;
  // Sends a copy, since a handler may set the asset again before the others have run.
  void Invoke() override { Invoke(T(_value)); }

  // Notifies nobody.
  void Init() {
    if (_onLoad == OnLoad::MarkNotSet) _isSet = false;
    if (_onLoad == OnLoad::RestoreInitialValue) _value = _initialValue;
  }

 protected:
  T _value{};

 private:
  T _initialValue{};
  OnLoad _onLoad = OnLoad::KeepValue;
  bool _isSet = false;
};

class BoolDataSO : public TDataSubscribableSO<bool> {
 public:
  using TDataSubscribableSO::TDataSubscribableSO;
  void Switch() { Set(!Value()); }
};

template <class Number>
class NumberDataSO : public TDataSubscribableSO<Number> {
 public:
  using TDataSubscribableSO<Number>::TDataSubscribableSO;
  void Increment(Number amount) { this->Set(this->Value() + amount); }
};

using IntDataSO = NumberDataSO<int>;
using FloatDataSO = NumberDataSO<float>;
using GameModeDataSO = TDataSubscribableSO<GameMode>;
// Null until a theme is chosen.
using ThemeDataSO = TDataSubscribableSO<const ThemeAssetsCollectionScriptableObject*>;

}  // namespace Drovane::DataSystem
