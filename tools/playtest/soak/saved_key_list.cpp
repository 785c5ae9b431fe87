/*
 * Turns each entry of the list of saved keys, which is a pattern with a kind of variable part,
 * into the concrete keys it can stand for. KeysOf picks the names for that kind from the
 * configuration, the lessons or the calendar and fills the pattern with each. EntryOf goes the
 * other way by expanding the entries until one yields the key. Both depend on the configuration
 * and the date passed in, so the same key may be found with one date and not with another.
 */
#include "playtest/soak/saved_key_list.h"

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

// Counted back from the current month, which is included as well, so this gives 25 keys.
constexpr int kMonthsBack = 24;
constexpr int kMostAsides = 9;
// Raised in a build to make every developer option read its configured value again.
constexpr int kMostDevOptionVersions = 9;

// Goes through the power-ups, with the extra slot, and then the boosters. The inner pointers refer
// to the effects themselves, and just their ids are copied.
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
      // The options are variants of several attribute types, and the generic lambda works for each
      // because they all have a FieldName.
      names.push_back(std::visit([](const auto& attribute) { return attribute.FieldName; }, option));
    }
  }
  return names;
}

std::vector<std::string> LeagueRecords(const Vaskel::GameConfiguration& config) {
  std::vector<std::string> names = {config.LeagueConfig->DataSetName};
  // The debug ladder is optional, so its record is added after the regular one and only when it is
  // set.
  if (config.LeagueConfig->DebugLadder) names.push_back(config.LeagueConfig->DebugLadder->DataSetName);
  return names;
}

}  // namespace

// The order of the keys matters, as the first should be the likeliest: the regular league record,
// the current month and the lowest numbers lead. A new kind of part needs a case here, or its
// entries yield no keys.
std::vector<std::string> KeysOf(const SavedKey& entry, Vaskel::GameConfiguration& config, DateTime now) {
  namespace Calendar = Vaskel::Calendar;
  std::vector<std::string> keys;
  const auto each = [&](const std::vector<std::string>& names) {
    for (const std::string& name : names) keys.push_back(entry.With(name));
  };
  switch (entry.Part) {
    case SavedPart::None: keys.push_back(entry.Text()); break;
    case SavedPart::Effect: each(EffectIds(config)); break;
    case SavedPart::PowerUp: {
      std::vector<std::string> ids;
      for (const Vaskel::GameEffectSO* powerUp : config.PowerUpsDB->WithExtraSlot())
        ids.push_back(powerUp->Id);
      each(ids);
      break;
    }
    case SavedPart::Obstacle: {
      const Vaskel::ShapeDisplayerConfiguration& board = *config.ShapeDisplayerConfig;
      each({board.ChainObstacleConfig->Id, board.IceObstacleConfig->Id, board.StickyBehaviourConfig->Id});
      break;
    }
    case SavedPart::Lesson: each(Vaskel::LessonList().Keys()); break;
    case SavedPart::Month: {
      int year = Calendar::Year(now);
      int month = Calendar::Month(now);
      for (int back = 0; back <= kMonthsBack; ++back) {
        keys.push_back(entry.With(year, month));
        // Steps back over the turn of the year: after January 2027 comes month 0, which becomes
        // December 2026. Both assignments belong to the condition.
        if (--month == 0) month = 12, --year;
      }
      break;
    }
    case SavedPart::LeagueRecord: each(LeagueRecords(config)); break;
    case SavedPart::LeagueRecordAside:
      for (const std::string& name : LeagueRecords(config)) {
        for (int number = 1; number <= kMostAsides; ++number) keys.push_back(entry.With(name, number));
      }
      break;
    case SavedPart::DevOption:
      // The version is the outer loop, so all the names of version 1 come before those of version
      // 2.
      for (int version = 1; version <= kMostDevOptionVersions; ++version) {
        for (const std::string& name : DevOptionNames(config)) keys.push_back(entry.With(name, version));
      }
      break;
  }
  return keys;
}

// Expands each entry anew on every call until one matches, so it is costly for many keys. The
// first match in the list's order wins, and the pointer refers to the list's own entry, not to a
// copy.
const SavedKey* EntryOf(std::string_view key, Vaskel::GameConfiguration& config, DateTime now) {
  for (const SavedKey& entry : Vaskel::SavedKeys::All) {
    const std::vector<std::string> keys = KeysOf(entry, config, now);
    if (std::ranges::find(keys, key) != keys.end()) return &entry;
  }
  return nullptr;
}

}  // namespace pluck
