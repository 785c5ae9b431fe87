// Things with an identity and a lifetime, and the weak handles by which they are kept across frames.
#pragma once

#include <memory>
#include <type_traits>

namespace pluck {

// Says whether an object is still there. One that was never tied to an object is alive for ever.
class Lifeline {
 public:
  Lifeline() = default;
  bool IsAlive() const { return !_alive || *_alive; }

 private:
  friend class Object;
  explicit Lifeline(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}
  std::shared_ptr<const bool> _alive;
};

// Base of whatever owns tasks, tweens or subscriptions: all of them end when it does.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  Lifeline Life() const { return Lifeline(_alive); }

 protected:
  // Empties every handle ahead of the destructor.
  void Expire() { *_alive = false; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

// A pointer that reads null once its object is destroyed. Dereferencing an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object), _life(object ? object->Life() : Lifeline()) {}
  Handle(T& object) : Handle(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return _life.IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowEmptyHandle();
    return *object;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _object = nullptr;
  Lifeline _life;
};

}  // namespace pluck
