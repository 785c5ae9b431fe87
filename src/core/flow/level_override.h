// The remote configuration's retuning of one stage: sixteen fields joined by underscores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config/level_data.h"

namespace Vaskel {

// "_L_11" for the first stage of the table's eleventh record, "_L_11.2" for its second.
std::string LevelOverrideKey(int dbIndex, int stageIndex);

struct LevelOverride {
  LevelStageConfiguration Stage;
  // These three come from a level's first stage only.
  std::optional<bool> HardLevel;
  std::optional<std::chrono::seconds> Duration;
  // The duration's field, when it isn't one. That alone doesn't spoil the rest.
  std::optional<std::string> UnparsedDuration;
};

// `stage` as the text retunes it. Nothing when a field is missing, isn't a number or is out of range, a
// duration included.
std::optional<LevelOverride> ParseLevelOverride(std::string_view text, const LevelStageConfiguration& stage,
                                                bool isFirstStage);

struct StageAddress {
  int LevelIndex;
  // The record's place in the table, which serves many level indexes.
  int DbIndex;
  int StageIndex;
};

// Rewrites the record in memory, whole or not at all.
void ApplyRemoteOverride(LevelData& level, StageAddress address);

}  // namespace Vaskel
