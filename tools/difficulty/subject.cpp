/*
 * Gathers regular levels and daily stages into one list of the same type, so that both can be
 * measured alike. Each daily stage is wrapped in a level of its own.
 */
#include "difficulty/subject.h"

#include <fmt/format.h>

#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "features/daily_puzzles/daily_puzzles_config.h"

namespace pluck {

using namespace Vaskel;

std::vector<Subject> ListSubjects(const GameConfiguration& config) {
  std::vector<Subject> subjects;
  for (int index = 0; const LevelData& level : config.LevelsDB->Levels) {
    // Names count from 1 and indices from 0, so index 14 is level \"15\".
    subjects.push_back({std::to_string(index + 1), level, config.SymbolsDB->GetSet(index), index});
    ++index;
  }

  const DailyPuzzlesConfigScriptableObject& daily = *config.DailyPuzzlesConfig;
  const DailyPuzzlesSectionsDBScriptableObject& pools = daily.SectionsPools;
  // `pool` must stay a reference: the hard pool is recognized by its address, which a copy
  // wouldn't share. LevelIndex isn't set, which marks the subject as a daily stage.
  const auto addPool = [&](char letter, const auto& pool, int stageIndex) {
    for (int place = 1; const LevelStageConfiguration& stage : pool) {
      subjects.push_back({.Name = fmt::format("{}{}", letter, place++),
                          .Level = {.HardLevel = &pool == &pools.CStagesHard,
                                    .Duration = pools.ComputeDuration(),
                                    .Stages = {stage}},
                          .Pool = daily.SymbolsDBDailyChallenge->GetSet(stageIndex)});
    }
  };
  addPool('A', pools.AStages, 0);
  addPool('B', pools.BStages, 1);
  addPool('C', pools.CStages, 2);
  // Hard stages take the symbols of the third stage, like pool C, hence the same index.
  addPool('H', pools.CStagesHard, 2);
  return subjects;
}

}  // namespace pluck
