#include "core/flow/game_mode_layer.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/level_data.h"
#include "core/flow/game_mode_getter_classic.h"
#include "core/flow/game_mode_getter_daily_puzzles.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"

namespace Vaskel {

// A saved index may be that of a level that had more stages than it has now.
bool CurrentLevel::IsLastStage() const {
  return StageIndex + 1 >= std::ssize(Level.Stages);
}

const LevelStageConfiguration& CurrentLevel::Stage() const {
  return Level.Stages[std::min(static_cast<std::size_t>(StageIndex), Level.Stages.size() - 1)];
}

const IGameModeGetters& GameModeLayer::Get() {
  // The strategies hold no state, so one of each serves every launch.
  static const GameModeGetterClassic kClassic;
  static const GameModeGetterDailyPuzzles kDailyPuzzles;

  const GameMode mode = Vaskel::Get<StateMachine>().GameMode.Value();
  if (mode == GameMode::Classic) return kClassic;
  if (mode == GameMode::DailyPuzzle) return kDailyPuzzles;
  throw std::out_of_range("No strategy for the current game mode");
}

}  // namespace Vaskel
