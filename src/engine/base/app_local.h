// What would be a static in another program: state of which each running engine has its own.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace pluck {

// The engine owns one of these. Only one exists at a time.
class AppLocals {
 public:
  AppLocals();
  AppLocals(const AppLocals&) = delete;
  AppLocals& operator=(const AppLocals&) = delete;
  ~AppLocals();

  static bool Exist();

  template <class T>
  static T& Get() {
    static const std::size_t kSlot = NextSlot();
    void* found = Find(kSlot);
    return *static_cast<T*>(found ? found : Store(kSlot, std::make_shared<T>()));
  }

 private:
  static std::size_t NextSlot();
  static void* Find(std::size_t slot);
  static void* Store(std::size_t slot, std::shared_ptr<void> value);

  std::vector<std::shared_ptr<void>> _slots;
  std::vector<std::size_t> _creationOrder;
};

// The running engine's one T: made at first use, destroyed with the engine, after its scenes.
template <class T>
T& AppLocal() {
  return AppLocals::Get<T>();
}

}  // namespace pluck
