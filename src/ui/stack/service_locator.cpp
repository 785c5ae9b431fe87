/*
 * Keeps one app-wide table from a service's static type to a handle on the object. Store and Fetch
 * reach the same instance through AppLocal, so callers never pass a locator.
 */
#include "ui/stack/service_locator.h"

#include <stdexcept>

#include "engine/base/app_local.h"
#include "engine/base/type_name.h"
#include "ui/stack/unique_id.h"

namespace Vaskel {

// The counter starts at 0 and only rises: the first instance draws 1, the next 2 and throws, even
// if the first is gone.
ServiceLocator::ServiceLocator() {
  if (UniqueID<ServiceLocator>::NextUID() > 1) {
    throw std::logic_error("There can be only one instance of a the Services class. It is a singleton...");
  }
}

void ServiceLocator::Store(const std::type_info& type, Object& service, bool overwrite) {
  Handle<Object>& entry = AppLocal<ServiceLocator>()._services[type];
  if (entry && !overwrite) {
    throw std::logic_error("A service of that name (" + TypeName(type) + ")  has already been registered!");
  }
  entry = service;
}

Object& ServiceLocator::Fetch(const std::type_info& type) {
  // An unknown type gets an empty entry here, so it fails just as an emptied handle does.
  if (Object* service = AppLocal<ServiceLocator>()._services[type].Get()) return *service;
  throw std::out_of_range("Service (" + TypeName(type) +
                          ") not found.\nAlways Register() in Awake(). Never Find() in Awake(). Check Script "
                          "Execution Order.");
}

}  // namespace Vaskel
