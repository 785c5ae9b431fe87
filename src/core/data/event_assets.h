// Shared objects without a value, through which components notify each other.
#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace Drovane::DataSystem {

class SubscribableSO : public Object, public Signal<> {};
using EventSO = SubscribableSO;

template <class T>
class TSubscribableSO : public Object, public Signal<const T&> {
 public:
  using Signal<const T&>::Invoke;
  // An event has no value to send by itself.
  virtual void Invoke() {
    Log::Warning("[EVENT] called invoke without parameter for a data type based event");
  }
};

using BoolEventSO = TSubscribableSO<bool>;
using IntEventSO = TSubscribableSO<int>;
using FloatEventSO = TSubscribableSO<float>;
using StringEventSO = TSubscribableSO<std::string>;
using Vector3EventSO = TSubscribableSO<Vec3>;

}  // namespace Drovane::DataSystem
