// Values that last between runs, each under one key of the settings store.
#pragma once

#include <string>

#include "core/namespaces.h"
#include "core/saved/saved_keys.h"
#include "engine/base/time.h"

namespace Vaskel {

// Reads its key once, when it is made, and writes it at every Set; so it doesn't see what another wrapper
// writes there. An absent key, or a value that isn't of its type, reads as the default.
template <class T>
class SavedValue {
 public:
  SavedValue(std::string key, T defaultValue);
  // A key of the list that is not a pattern.
  SavedValue(const SavedKey& key, T defaultValue);

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }
  void Set(T value);
  std::string ToString() const;

 private:
  std::string _key;
  T _value;
};

using PlayerInt = SavedValue<int>;
// Stored as 1 or 0.
using PlayerFlag = SavedValue<bool>;
using PlayerFloat = SavedValue<float>;
using PlayerString = SavedValue<std::string>;
// Stored as Calendar::ToText. An empty text reads as Calendar::kMinDateTime. It holds, and writes, a time
// within Calendar::WithinRange, the nearest that reads back.
using PlayerDateTime = SavedValue<DateTime>;

extern template class SavedValue<int>;
extern template class SavedValue<bool>;
extern template class SavedValue<float>;
extern template class SavedValue<std::string>;
extern template class SavedValue<DateTime>;

}  // namespace Vaskel
