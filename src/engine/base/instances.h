// The objects of one type that exist now, for searches that would otherwise walk the whole scene.
#pragma once

#include <vector>

#include "engine/base/app_local.h"
#include "engine/base/object.h"

namespace pluck {

template <class T>
class Instances {
 public:
  static void Add(T& object) {
    auto& all = AppLocal<Instances>()._all;
    if (all.size() == all.capacity()) std::erase_if(all, [](const Handle<T>& handle) { return !handle; });
    all.emplace_back(object);
  }

  // `visit` must not make another T.
  template <class Visitor>
  static void ForEach(const Visitor& visit) {
    for (const Handle<T>& handle : AppLocal<Instances>()._all) {
      if (T* object = handle.Get()) visit(*object);
    }
  }

 private:
  std::vector<Handle<T>> _all;
};

}  // namespace pluck
