// The screen stack's own registry, which keeps the stack independent of the game's.
#pragma once

#include <map>
#include <typeindex>

#include "core/namespaces.h"
#include "engine/base/object.h"

namespace Vaskel {

class ServiceLocator {
 public:
  // Only the engine makes one; a second throws.
  ServiceLocator();

  template <class T>
  static void Register(T& service, bool overwrite = false) {
    Store(typeid(T), service, overwrite);
  }
  template <class T>
  static T& Get() {
    return static_cast<T&>(Fetch(typeid(T)));
  }

 private:
  static void Store(const std::type_info& type, Object& service, bool overwrite);
  static Object& Fetch(const std::type_info& type);

  std::map<std::type_index, Handle<Object>> _services;
};

}  // namespace Vaskel
