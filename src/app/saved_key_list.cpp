#include "app/saved_key_list.h"

#include <algorithm>
#include <variant>

#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/time/calendar.h"
#include "devconsole/configurator_attribute.h"
#include "economy/effects/game_effects_db.h"
#include "leagues/ladder/league_config.h"
#include "onboarding/lesson_list.h"

namespace pluck {
namespace {

using Vaskel::SavedKey;
using Vaskel::SavedPart;

constexpr int kMonthsBack = 24;
constexpr int kMostAsides = 9;
// Raised in a build to make every developer option read its configured value again.
constexpr int kMostDevOptionVersions = 9;

std::vector<std::string> EffectIds(const Vaskel::GameConfiguration& config) {
  std::vector<std::string> ids;
  for (const auto& effects : {config.PowerUpsDB->WithExtraSlot(), config.BoostersDB->GameEffects}) {
    for (const Vaskel::GameEffectSO* effect : effects) ids.push_back(effect->Id);
  }
  return ids;
}

std::vector<std::string> DevOptionNames(Vaskel::GameConfiguration& config) {
  std::vector<std::string> names;
  for (const auto& options :
       {Vaskel::DevOptionsOf(config), Vaskel::DevOptionsOf(*config.ShapeDisplayerConfig)}) {
    for (const Vaskel::DevOption& option : options) {
      names.push_back(std::visit([](const auto& attribute) { return attribute.FieldName; }, option));
    }
  }
  return names;
}

std::vector<std::string> LeagueRecords(const Vaskel::GameConfiguration& config) {
  std::vector<std::string> names = {config.LeagueConfig->DataSetName};
  if (config.LeagueConfig->DebugLadder) names.push_back(config.LeagueConfig->DebugLadder->DataSetName);
  return names;
}

// The names that fill the first "{}" of a part's pattern. A month, and the numbers of the others, are not
// names.
std::vector<std::string> NamesOf(SavedPart part, Vaskel::GameConfiguration& config) {
  switch (part) {
    case SavedPart::None:
    case SavedPart::Month: return {};
    case SavedPart::Effect: return EffectIds(config);
    case SavedPart::PowerUp: {
      std::vector<std::string> ids;
      for (const Vaskel::GameEffectSO* powerUp : config.PowerUpsDB->WithExtraSlot())
        ids.push_back(powerUp->Id);
      return ids;
    }
    case SavedPart::Obstacle: {
      const Vaskel::ShapeDisplayerConfiguration& board = *config.ShapeDisplayerConfig;
      return {board.ChainObstacleConfig->Id, board.IceObstacleConfig->Id, board.StickyBehaviourConfig->Id};
    }
    case SavedPart::Lesson: return Vaskel::LessonList().Keys();
    case SavedPart::LeagueRecord:
    case SavedPart::LeagueRecordAside: return LeagueRecords(config);
    case SavedPart::DevOption: return DevOptionNames(config);
  }
  return {};
}

// Whether `key` is `shape`, each "{}" of which stands for a number.
bool Fits(std::string_view shape, std::string_view key) {
  const std::size_t hole = shape.find("{}");
  if (hole == std::string_view::npos) return shape == key;
  if (!key.starts_with(shape.substr(0, hole))) return false;
  key.remove_prefix(hole);
  const std::size_t digits = std::min(key.find_first_not_of("0123456789"), key.size());
  return digits > 0 && Fits(shape.substr(hole + 2), key.substr(digits));
}

struct Shape {
  std::string Key;
  const SavedKey* Entry;
};

// Every key of the list with its names filled in, and its numbers, which are any, still "{}".
std::vector<Shape> Shapes(Vaskel::GameConfiguration& config) {
  std::vector<Shape> shapes;
  for (const SavedKey& entry : Vaskel::SavedKeys::All) {
    const bool hasNumber = entry.Part == SavedPart::LeagueRecordAside || entry.Part == SavedPart::DevOption;
    for (const std::string& name : NamesOf(entry.Part, config)) {
      shapes.push_back({hasNumber ? entry.With(name, "{}") : entry.With(name), &entry});
    }
    if (entry.Part == SavedPart::None || entry.Part == SavedPart::Month)
      shapes.push_back({entry.Text(), &entry});
  }
  return shapes;
}

const SavedKey* EntryOf(std::string_view key, const std::vector<Shape>& shapes) {
  const auto found = std::ranges::find_if(shapes, [&](const Shape& shape) { return Fits(shape.Key, key); });
  return found == shapes.end() ? nullptr : found->Entry;
}

// Whether the value is of the form in which the game writes and reads the type.
bool IsOfType(const SettingsStore::Value& value, Vaskel::SavedType type) {
  const auto* number = std::get_if<int>(&value);
  const auto* text = std::get_if<std::string>(&value);
  switch (type) {
    case Vaskel::SavedType::Int: return number;
    case Vaskel::SavedType::Flag: return number && (*number == 0 || *number == 1);
    case Vaskel::SavedType::Float: return std::holds_alternative<float>(value);
    case Vaskel::SavedType::Text: return text;
    case Vaskel::SavedType::Time: return text && Vaskel::Calendar::FromText(*text);
  }
  return false;
}

// The day of the year that an older version kept in place of the daily gift's record, which the gift still
// reads, and tells where it is no day.
bool IsOlderForm(const SavedKey& entry, const SettingsStore::Value& value) {
  return entry.Pattern == Vaskel::SavedKeys::DailyGiftDays.Pattern && std::holds_alternative<int>(value);
}

}  // namespace

std::vector<std::string> KeysOf(const SavedKey& entry, Vaskel::GameConfiguration& config, DateTime now) {
  namespace Calendar = Vaskel::Calendar;
  std::vector<std::string> keys;
  const std::vector<std::string> names = NamesOf(entry.Part, config);
  switch (entry.Part) {
    case SavedPart::None: keys.push_back(entry.Text()); break;
    case SavedPart::Month: {
      int year = Calendar::Year(now);
      int month = Calendar::Month(now);
      for (int back = 0; back <= kMonthsBack; ++back) {
        keys.push_back(entry.With(year, month));
        if (--month == 0) month = 12, --year;
      }
      break;
    }
    case SavedPart::LeagueRecordAside:
      for (const std::string& name : names) {
        for (int number = 1; number <= kMostAsides; ++number) keys.push_back(entry.With(name, number));
      }
      break;
    case SavedPart::DevOption:
      for (int version = 1; version <= kMostDevOptionVersions; ++version) {
        for (const std::string& name : names) keys.push_back(entry.With(name, version));
      }
      break;
    default:
      for (const std::string& name : names) keys.push_back(entry.With(name));
  }
  return keys;
}

const SavedKey* EntryOf(std::string_view key, Vaskel::GameConfiguration& config) {
  return EntryOf(key, Shapes(config));
}

void SetAsideValuesOfAnotherType(SettingsStore& store, Vaskel::GameConfiguration& config) {
  const std::vector<Shape> shapes = Shapes(config);
  std::vector<std::string> unreadable;
  for (const auto& [key, value] : store.All()) {
    // A developer option is kept in the type of its field, which the console reads it as.
    const SavedKey* entry = EntryOf(key, shapes);
    if (!entry || entry->Part == SavedPart::DevOption || IsOlderForm(*entry, value)) continue;
    if (!IsOfType(value, entry->Type)) unreadable.push_back(key);
  }
  for (const std::string& key : unreadable) store.SetAsideUnreadable(key);
}

}  // namespace pluck
