#include "core/saved/saved_values.h"

#include <fmt/format.h>

#include "core/time/calendar.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"

namespace Vaskel {
namespace {

SettingsStore& Store() {
  return Ports::Current().Settings;
}

template <class T>
T StoredForm(T value) {
  return value;
}

int StoredForm(bool value) {
  return value ? 1 : 0;
}

std::string StoredForm(DateTime value) {
  return Calendar::ToText(value);
}

// What is held is what reads back, so that the game runs the same after a relaunch.
template <class T>
T Kept(T value) {
  return value;
}

// The text spells four-digit years: a time past its last second, or before its first, would not read back.
DateTime Kept(DateTime value) {
  return Calendar::WithinRange(value);
}

int Load(std::string_view key, int fallback) {
  return Store().GetInt(key, fallback);
}

bool Load(std::string_view key, bool fallback) {
  return Load(key, StoredForm(fallback)) > 0;
}

float Load(std::string_view key, float fallback) {
  return Store().GetFloat(key, fallback);
}

std::string Load(std::string_view key, std::string fallback) {
  return Store().GetString(key, std::move(fallback));
}

DateTime Load(std::string_view key, DateTime fallback) {
  const std::string text = Load(key, StoredForm(fallback));
  return text.empty() ? Calendar::kMinDateTime : Calendar::FromText(text).value_or(fallback);
}

}  // namespace

template <class T>
SavedValue<T>::SavedValue(std::string key, T defaultValue)
    : _key(std::move(key)), _value(Kept(Load(_key, std::move(defaultValue)))) {}

template <class T>
SavedValue<T>::SavedValue(const SavedKey& key, T defaultValue)
    : SavedValue(key.Text(), std::move(defaultValue)) {}

template <class T>
void SavedValue<T>::Set(T value) {
  _value = Kept(std::move(value));
  Store().Set(_key, StoredForm(_value));
}

template <class T>
std::string SavedValue<T>::ToString() const {
  return fmt::to_string(StoredForm(_value));
}

template class SavedValue<int>;
template class SavedValue<bool>;
template class SavedValue<float>;
template class SavedValue<std::string>;
template class SavedValue<DateTime>;

}  // namespace Vaskel
