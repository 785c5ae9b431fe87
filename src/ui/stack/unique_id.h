// A counter of its own for each type.
#pragma once

#include "core/namespaces.h"
#include "engine/base/app_local.h"

namespace Vaskel {

template <class T>
class UniqueID {
 public:
  static int NextUID() { return ++AppLocal<UniqueID>()._last; }

 private:
  int _last = 0;
};

}  // namespace Vaskel
