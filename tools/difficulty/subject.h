// What can be measured: a level of the table, or one stage of a daily pool.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/symbols/symbols_db_scriptable_object.h"
#include "core/config/level_data.h"

namespace Vaskel {
class GameConfiguration;
}

namespace pluck {

// It points into the configuration that it was listed from.
struct Subject {
  // As Measurement::Name.
  std::string Name;
  Vaskel::LevelData Level;
  Vaskel::SymbolsDBSet Pool;
  // Nothing for a daily stage.
  std::optional<int> LevelIndex;
};

// The levels, then the daily pools A, B, C and H (the third stages of hard days).
std::vector<Subject> ListSubjects(const Vaskel::GameConfiguration& config);

}  // namespace pluck
