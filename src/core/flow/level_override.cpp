/*
 * Asks the remote configuration for one stage's text, has it parsed over the stage's present
 * values, checks the result against the game's content and only then writes it into the level
 * record. A text that fails either check is logged and changes nothing. Because the record itself
 * is changed, this must run before the stage is read for building, as GetShape does.
 */
#include "core/flow/level_override.h"

#include <fmt/format.h>

#include "board/shape/stage_check.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/flow/game_manager.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"

namespace Vaskel {
namespace {

// Returns what was expected when the override is bad, and nothing when it is good. A text that
// didn't parse has no stage to check, so it gets a fixed description.
std::optional<std::string> FindFault(const std::optional<LevelOverride>& retuned, int levelIndex) {
  if (!retuned) return "16 fields, each in its range";
  const auto& config = Get<GameConfiguration>();
  return FindStageFault(retuned->Stage, config.SymbolsDB->GetSet(levelIndex),
                        *config.LevelsDB->LateRegroupShape);
}

}  // namespace

void ApplyRemoteOverride(LevelData& level, StageAddress address) {
  if (!Get<GameManager>().RemoteConfigInitialized()) return;
  // The index must lie within the level's stages, since at() throws otherwise; GetShape clamps it
  // first.
  LevelStageConfiguration& stage = level.Stages.at(static_cast<std::size_t>(address.StageIndex));

  const std::string key = LevelOverrideKey(address.DbIndex, address.StageIndex);
  DebugLog::MagentaText(fmt::format("Ask remote config for {} {}", key,
                                    Get<GameConfiguration>().FakeRemoteConfig ? "[fake]" : ""));
  const std::string text = VaskelManagerProxy::RemoteConfigGetString_Level(key, "");
  if (text.empty()) {
    // The record outlives one start, so ids that an earlier override left in it are put back to
    // none.
    stage.AbTestId = stage.SegmentId = -1;
    DebugLog::YellowText("Not found");
    return;
  }

  const std::optional<LevelOverride> retuned = ParseLevelOverride(text, stage, address.StageIndex == 0);
  // A value here means a fault, so entering this branch rejects the override.
  if (const std::optional<std::string> expected = FindFault(retuned, address.LevelIndex)) {
    Log::Warning(fmt::format("Ignored the override {} = \"{}\": expected {}", key, text, *expected));
    return;
  }
  stage = retuned->Stage;
  // Both are empty for a later stage, so what the record holds is kept.
  level.HardLevel = retuned->HardLevel.value_or(level.HardLevel);
  level.Duration = retuned->Duration.value_or(level.Duration);
  if (retuned->UnparsedDuration) DebugLog::Error("Duration not parsed " + *retuned->UnparsedDuration);
  DebugLog::YellowText("Found and parsed: " + text);
}

}  // namespace Vaskel
