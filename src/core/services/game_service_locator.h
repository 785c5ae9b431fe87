// The registry through which every service of the game finds every other.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/signal.h"

namespace Vaskel::inline Tools {

class CannotHaveTwoInstancesException : public std::logic_error {
 public:
  CannotHaveTwoInstancesException();
};

class ServiceAlreadyRegisteredException : public std::logic_error {
 public:
  explicit ServiceAlreadyRegisteredException(const std::type_info& type);
};

// A service is an Object, found only under the type named when it registered. It is held weakly: once
// destroyed, it is no longer registered. Services register in OnCreate, and are there from OnStart on.
class GameServiceLocator {
 public:
  // The running engine has one, made by Instance.
  GameServiceLocator();
  static GameServiceLocator& Instance();

  template <class T>
  static T& Register(T& service, bool overwrite = false) {
    return RegisterAs<T>(service, overwrite);
  }
  // Registers a service under one of its bases, such as a narrow interface that it implements, and holds
  // it as weakly: once the service is destroyed, it is no longer found as `Base` either.
  template <class Base, class T>
  static Base& RegisterAs(T& service, bool overwrite = false) {
    Base& base = service;
    Instance().Store(SlotOf<Base>(), typeid(Base), {&base, service.Life()}, overwrite);
    return base;
  }
  template <class T>
  static void Unregister() {
    Instance().EntryAt(SlotOf<T>()).Service = {};
  }

  // Throws std::out_of_range for a type that isn't registered.
  template <class T>
  static T& Get() {
    void* service = Instance().Find(SlotOf<T>());
    if (!service) ThrowNotRegistered(typeid(T));
    return *static_cast<T*>(service);
  }
  template <class T>
  static bool Has() {
    return Instance().Find(SlotOf<T>()) != nullptr;
  }
  // Calls a method of `owner`, or a function, with the T: at once when it is registered, otherwise when it
  // registers, if `owner` is still there.
  template <class T, class Owner, class Function>
  static void GetWhenAvailable(Owner* owner, Function callback) {
    const Delegate<T&> call(owner, std::move(callback));
    Instance().Await(SlotOf<T>(), {owner, [call](void* service) { call(*static_cast<T*>(service)); }});
  }

  static void Clear();
  // Logs the registrations.
  static void Debug();

 private:
  struct Registration {
    void* Address = nullptr;
    Lifeline Life;
  };
  struct Entry {
    Registration Service;
    const std::type_info* Type = nullptr;
    std::vector<Delegate<void*>> Waiting;
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t kSlot = NextSlot();
    return kSlot;
  }
  static std::size_t NextSlot();
  [[noreturn]] static void ThrowNotRegistered(const std::type_info& type);

  Entry& EntryAt(std::size_t slot);
  void* Find(std::size_t slot) const;
  void Store(std::size_t slot, const std::type_info& type, Registration service, bool overwrite);
  void Await(std::size_t slot, Delegate<void*> callback);
  void RunWaiting(std::size_t slot);

  std::vector<Entry> _entries;
};

// Cheap enough to call at every use.
template <class T>
T& Get() {
  return GameServiceLocator::Get<T>();
}

template <class T>
bool Has() {
  return GameServiceLocator::Has<T>();
}

}  // namespace Vaskel::inline Tools
