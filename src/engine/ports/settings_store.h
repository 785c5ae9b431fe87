// Integers, floats and texts kept by key between runs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pluck {

// Reads and writes go to memory. The engine commits at the end of each frame, so what one frame wrote is
// kept whole or not at all.
class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  virtual ~SettingsStore() = default;

  virtual const Values& All() const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // The value found under `key` is not of the form that the game keeps there. It reads as absent from now
  // on, and a store that can keep what it found sets it aside and tells of it, as it does a value read as
  // another type.
  virtual void SetAsideUnreadable(std::string_view key) { Delete(key); }
  // False while something written is not yet safe; the next commit tries again.
  virtual bool Commit() = 0;
  // The last commit of a run, after which nothing is written. It also makes sure that what was committed
  // before is still where the next run will look for it, though nothing more was written.
  virtual bool CommitAtQuit() { return Commit(); }

  bool Has(std::string_view key) const { return All().contains(key); }
  // An absent key, or a value of another type, reads as the fallback, and the store is told which.
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const {
    return Get(key, std::move(fallback));
  }

 protected:
  // A value was read as the type that it holds, or as another, which it can't be read as.
  virtual void Read(std::string_view /*key*/, bool /*asHeld*/) const {}

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = All().find(key);
    if (found == All().end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    Read(key, value != nullptr);
    return value ? *value : fallback;
  }
};

}  // namespace pluck
