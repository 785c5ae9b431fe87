/*
 * Loads the level table and maps an endlessly growing level index onto it. Reading parses all
 * levels first, then checks each stage against every symbol pool it may be dealt from. Lookup
 * afterwards hands out references into the same table.
 */
#include "core/config/levels_db.h"

#include <algorithm>

#include "board/shape/stage_check.h"
#include "core/config/content_reader.h"

namespace Vaskel {
namespace {

// A record that repeats is dealt from its first level's pool, and in time from the later ones too.
std::vector<const SymbolsDBSet*> PoolsOf(int dbIndex, bool repeats,
                                         const SymbolsDBScriptableObject& symbols) {
  std::vector<const SymbolsDBSet*> pools{&symbols.GetSet(dbIndex)};
  for (const SymbolsDBSet& set : symbols.Sets) {
    // A set whose UntilLevel isn't above the record's own index adds no pool.
    if (repeats && set.UntilLevel > dbIndex) pools.push_back(&symbols.GetSet(set.UntilLevel));
  }
  return pools;
}

void CheckStages(const LevelsDBScriptableObject& table, const Json& levels,
                 const SymbolsDBScriptableObject& symbols) {
  const std::vector<Json> records = levels.Items();
  for (int dbIndex = 0; dbIndex < std::ssize(records); ++dbIndex) {
    const std::vector<Json> stages = records[dbIndex]["stages"].Items();
    for (const SymbolsDBSet* pool : PoolsOf(dbIndex, dbIndex >= table.FixedLevels, symbols)) {
      for (std::size_t i = 0; i < stages.size(); ++i) {
        // Levels was filled from this same array in order, so one index serves both the parsed
        // stage and the JSON that reports its fault.
        const auto fault = FindStageFault(table.Levels[dbIndex].Stages[i], *pool, *table.LateRegroupShape);
        if (fault) stages[i].Fail(*fault);
      }
    }
  }
}

}  // namespace

std::shared_ptr<LevelsDBScriptableObject> LevelsDBScriptableObject::Read(const Json& json,
                                                                         const ContentReader& content) {
  json.Only({"fixedLevels", "lateRegroupShape", "levels"});
  auto table = std::make_shared<LevelsDBScriptableObject>();
  for (const Json& level : json["levels"].Items(1)) table->Levels.push_back(LevelData::Read(level, content));
  // At most the level count less one, so that at least one level repeats and GetLevel never
  // divides by zero.
  table->FixedLevels = json["fixedLevels"].Int(0, static_cast<int>(table->Levels.size()) - 1);
  table->LateRegroupShape = &content.Shape(json["lateRegroupShape"]);
  // Needs FixedLevels and LateRegroupShape set above, and the configuration's SymbolsDB already
  // loaded.
  CheckStages(*table, json["levels"], *content.Config().SymbolsDB);
  return table;
}

LevelRecord LevelsDBScriptableObject::GetLevel(int index) {
  // With 50 levels of which 20 are fixed, 30 repeat: index 75 gives 20 + 55 % 30 = 45.
  const int repeating = static_cast<int>(Levels.size()) - FixedLevels;
  // Only damaged saved data gives a negative index.
  const int dbIndex =
      index < FixedLevels ? std::max(index, 0) : FixedLevels + (index - FixedLevels) % repeating;
  return {Levels.at(static_cast<std::size_t>(dbIndex)), dbIndex};
}

}  // namespace Vaskel
