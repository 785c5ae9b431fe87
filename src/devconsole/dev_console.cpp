/*
 * Offers developer options as rows that edit live fields, and keeps their values in the settings
 * store. AddOption loads the stored value, checks it against the bounds, and adds a row whose
 * callback saves and applies each change. The Load overloads and Save must agree on the stored
 * form of each type. SetOpen switches between the idle and configuration views, while
 * OnClearAccount erases the saved data and asks the engine to quit.
 */
#include "devconsole/dev_console.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/services/game_service_locator.h"
#include "core/tools/text_parsing.h"
#include "devconsole/debug_panel.h"
#include "devconsole/property_values.h"
#include "engine/engine.h"
#include "engine/ports/data_files.h"
#include "engine/ports/settings_store.h"
#include "leagues/ladder/league_config.h"

namespace Vaskel {
namespace {

constexpr float kRowHeight = 120;

SettingsStore& Store() {
  return Ports::Current().Settings;
}

// Each leaves the field as it is when nothing usable is stored.
void Load(const std::string& key, float& field) {
  field = Store().GetFloat(key, field);
}

void Load(const std::string& key, int& field) {
  field = Store().GetInt(key, field);
}

void Load(const std::string& key, bool& field) {
  // Save writes 1 or 0; another stored number reads as false.
  field = Store().GetInt(key, field ? 1 : 0) == 1;
}

void Load(const std::string& key, Vec3& field) {
  try {
    // The current value serves as the default text, so a missing key reads back the same vector. A
    // malformed text throws before the assignment, which leaves the field alone.
    field = DevConsole::DeserializeVector3(Store().GetString(key, DevConsole::SerializeVector3(field)));
  } catch (const std::invalid_argument& error) {
    Log::Warning(error.what());
  }
}

template <class T>
void Save(const std::string& key, T value) {
  if constexpr (std::is_same_v<T, Vec3>) {
    Store().Set(key, DevConsole::SerializeVector3(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    Store().Set(key, value ? 1 : 0);
  } else {
    Store().Set(key, value);
  }
}

// Maps a descriptor to the row that edits it. The general template has no body, so a new kind of
// descriptor doesn't compile until it gets a row here.
template <class Attribute>
struct RowOf;
template <class T>
struct RowOf<NumberConfiguratorAttribute<T>> : std::type_identity<NumberValue<T>> {};
template <class T>
struct RowOf<SliderConfiguratorAttribute<T>> : std::type_identity<SliderValue<T>> {};
template <>
struct RowOf<BoolFromConfiguratorAttribute> : std::type_identity<BoolValue> {};
template <>
struct RowOf<Vector3FromConfiguratorAttribute> : std::type_identity<Vector3Value> {};

// DeleteAll also removes the stored developer options. The league files lie outside the settings
// store and are deleted one by one.
void EraseAccount(const LeagueConfigScriptable& leagues) {
  Store().DeleteAll();
  Ports::Current().Files.Delete(leagues.FileName());
  Ports::Current().Files.Delete(leagues.DebugLadder->FileName());
}

}  // namespace

DevConsole& DevConsole::Instance() {
  return Get<DevConsole>();
}

void DevConsole::OnCreate() {
  // Must come before Register, or Has would find this console itself. The newer console replaces
  // the older.
  if (Has<DevConsole>()) Instance().GetNode().Destroy();
  GameServiceLocator::Register(*this, true);
}

void DevConsole::OnStart() {
  if (!Get<GameConfiguration>().DebugBuild()) return;
  ShowIdle();
  _idleHolder->AddChild<DebugPanel>("DebugPanel", Band(Anchor::Bottom, 570, 195, 160));
}

void DevConsole::AddOption(const DevOption& option) {
  const auto add = [this]<class Attribute>(const Attribute& attribute) {
    const std::string key = VersionedName(attribute.FieldName);
    // Copied before Load overwrites the field, as the value to fall back on.
    const auto configured = attribute.Field;
    Load(key, attribute.Field);
    // Holds for numbers and sliders; booleans and vectors have no bounds.
    if constexpr (requires { attribute.Max; }) {
      // Written as a negation so that NaN, which fails both comparisons, is refused too. With
      // bounds 0 to 10, a stored 12 brings back the configured value; the store itself isn't
      // changed.
      if (!(attribute.Field >= attribute.Min && attribute.Field <= attribute.Max)) {
        Log::Warning(fmt::format("{} holds {}, outside {} to {}: {} is kept", key, attribute.Field,
                                 attribute.Min, attribute.Max, configured));
        attribute.Field = configured;
      }
    }
    // Holds the key by value but the field by reference, so the callback doesn't need the
    // descriptor, only the object that owns the field.
    const auto change = [key, &field = attribute.Field](decltype(configured) value) {
      Save(key, value);
      field = value;
    };
    _propertiesContainer->AddChild<typename RowOf<Attribute>::type>(
        attribute.FieldName, Band(Anchor::Top, 0, kRowHeight), attribute, change);
  };
  std::visit(add, option);
}

void DevConsole::ShowIdle() {
  SetOpen(false);
}

void DevConsole::ShowConfigurations() {
  SetOpen(true);
}

void DevConsole::SetOpen(bool open) {
  if (pauseTimescale) Time::SetScale(open ? 0 : 1);
  _idleHolder->SetActive(!open);
  _configurationsHolder->SetActive(open);
}

void DevConsole::RestartLevel() {
  // Subscribers run before the idle view returns, so with pauseTimescale set they still see a time
  // scale of 0 if the console was open.
  OnRestartLevel.Invoke();
  ShowIdle();
}

// The quit hooks save, pay and take a life. Erasing again before each commit that is still to come means
// that none of it is ever written.
void DevConsole::OnClearAccount() {
  // Captures the league configuration now, so that the later calls needn't look it up during the
  // quit.
  const auto erase = [leagues = Get<GameConfiguration>().LeagueConfig] { EraseAccount(*leagues); };
  erase();
  Engine::Current().OnBeforeCommit.Subscribe(this, erase);
  Engine::Current().QuitRequested = true;
}

// The version is part of the key, so raising it leaves older values unread and the fields start as
// configured.
std::string DevConsole::VersionedName(std::string_view name) const {
  return SavedKeys::DevOption.With(name, version);
}

std::string DevConsole::SerializeVector3(Vec3 vector) {
  return fmt::format("{}|{}|{}", vector.x, vector.y, vector.z);
}

// Reverses SerializeVector3: "1|2.5|-3" gives its three numbers. Both a wrong count, as in "1|2",
// and an unreadable part, as in "1||3", throw std::invalid_argument, the type that Load catches.
Vec3 DevConsole::DeserializeVector3(std::string_view serialized) {
  const std::vector<std::string_view> parts = Split(serialized, '|');
  if (parts.size() != 3) {
    throw std::invalid_argument(
        fmt::format("Vector3 parse error. Input string \"{}\" does not contain 3 elements.", serialized));
  }
  const auto parse = [](std::string_view part) {
    if (const std::optional<float> value = ParseFloat(part)) return *value;
    throw std::invalid_argument(
        fmt::format("Float parse error while trying to parse Vector3 element \"{}\".", part));
  };
  return {parse(parts[0]), parse(parts[1]), parse(parts[2])};
}

}  // namespace Vaskel
