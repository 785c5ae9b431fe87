/*
 * Supplies what the classic mode does differently: its level data, board, title, analytics and
 * difficulty themes. Level data comes from the level table by the player's saved index, so
 * repeating levels need no special care here. The tracking methods send an event each time, and
 * some add a unique one, guarded by a saved marker per event. Those markers change as they are
 * asked, so a second call for the same level sends no second unique event.
 */
#include "core/flow/game_mode_getter_classic.h"

#include <cmath>
#include <string>

#include "board/shape/shape_displayer.h"
#include "board/timer/time_system.h"
#include "core/bridge/vaskel_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

// The level indexes whose shapes start with trios lying side by side.
constexpr int kFirstAdjacentLevel = 2, kLastAdjacentLevel = 7;
// A loss with less than one part in this many of the cubes left was nearly a win.
constexpr int kAlmostParts = 10;

// The record is a temporary, but its Level refers into the table, so the returned reference stays
// valid after it is gone.
const LevelData& LevelAt(int levelIndex) {
  return Get<GameConfiguration>().LevelsDB->GetLevel(levelIndex).Level;
}

// True the first time that the marker under `key` meets this level number.
bool IsFirstTime(const SavedKey& key, int levelNumber) {
  // Only the highest number met is kept, starting from -1. After levels 5 and 6, a return to 5
  // isn't a first time, and neither is any lower level that was skipped.
  PlayerInt highest(key, -1);
  if (highest >= levelNumber) return false;
  highest.Set(levelNumber);
  return true;
}

const ThemeAssetsCollectionScriptableObject* ThemeOf(int levelIndex) {
  const auto& config = Get<GameConfiguration>();
  return LevelAt(levelIndex).HardLevel ? config.HardLevelTheme : config.NormalLevelTheme;
}

}  // namespace

CurrentLevel GameModeGetterClassic::GetCurrentLevelData() const {
  const auto& player = Get<PlayerData>();
  return {player.LevelStageData.Value(), LevelAt(player.LevelIndexData.Value())};
}

GeneratedShape GameModeGetterClassic::GenerateShape() const {
  // The indexes come from LevelManager together with the stage, so that the special cases below
  // match the shape being built.
  const auto [stage, levelIndex, stageIndex] = Get<LevelManager>().GetShape();
  auto& board = Get<ShapeDisplayer>();
  GeneratedShape shape =
      board.InstantiateCubes(stage, *Get<GameConfiguration>().SymbolsDB, levelIndex, stageIndex);
  // Both calls belong to the first level: the numbers in their names follow its first and second
  // stage. They work on cubes that exist already, so they come after InstantiateCubes.
  if (levelIndex == 0 && stageIndex == 0) board.SetCustomFacesLevel1(shape.CubesList);
  if (levelIndex == 0 && stageIndex == 1) board.SetCustomFacesLevel2(shape.CubesList);
  // Indexes 2 to 7 are the levels numbered 3 to 8, and all their stages are included.
  if (levelIndex >= kFirstAdjacentLevel && levelIndex <= kLastAdjacentLevel)
    board.SetAdjacentFaces(shape.CubesList);
  return shape;
}

void GameModeGetterClassic::SetLevelTitle(Label& levelTitle, Label& levelTitleDailyPuzzles) const {
  levelTitle.GetNode().SetActive(true);
  levelTitleDailyPuzzles.GetNode().SetActive(false);
}

void GameModeGetterClassic::TrackLevelStart() const {
  VaskelManagerProxy::GameAnalyticsRange("level_start");
  if (IsFirstTime(SavedKeys::FirstTimePlayed, Get<PlayerData>().GetLevelNumber())) {
    VaskelManagerProxy::GameAnalyticsRange("level_start_unique");
  }
}

void GameModeGetterClassic::TrackLevelComplete(int levelNumber) const {
  const auto track = [levelNumber](std::string_view name, float value) {
    VaskelManagerProxy::GameAnalyticsRange(name, "", value, levelNumber);
  };
  track("level_complete", 1);
  // This is the time left on the clock, not the time taken, with the fraction dropped: 42.9 is
  // sent as 42.
  track("level_time", std::trunc(Get<TimeSystem>().RemainingTime().count()));
  if (IsFirstTime(SavedKeys::FirstTimeCompleted, levelNumber)) track("level_complete_unique", 1);
  VaskelManager::ReachLevel(levelNumber);
}

void GameModeGetterClassic::TrackLevelLostReason(std::string_view reason) const {
  VaskelManagerProxy::GameAnalyticsRange("level_lost_reason", reason);
}

void GameModeGetterClassic::TrackLevelLost(int stageIndex) const {
  const auto& player = Get<PlayerData>();
  // Stages are reported from 1, so index 0 is sent as "1".
  const std::string stageNumber = std::to_string(stageIndex + 1);
  VaskelManagerProxy::GameAnalyticsRange("level_lost", stageNumber);
  if (IsFirstTime(SavedKeys::FirstTimeFailed, player.GetLevelNumber())) {
    VaskelManagerProxy::GameAnalyticsRange("level_lost_unique", stageNumber);
  }
  const auto& board = Get<ShapeDisplayer>();
  // Multiplying avoids the rounding of a whole-number division. Of 120 cubes, 11 left give 110 <
  // 120 and count as almost won, while 12 left give 120 and don't.
  if (board.CubesLeft() * kAlmostParts < board.InitialTotalPieces()) {
    VaskelManagerProxy::GameAnalyticsRange("level_almost");
  }
}

void GameModeGetterClassic::UpdateDifficultyTheme() const {
  auto& config = Get<GameConfiguration>();
  const int levelIndex = Get<PlayerData>().LevelIndexData.Value();
  config.DifficultyCurrentLevelTheme.Set(ThemeOf(levelIndex));
  // The next index may lie past the end of the table, where GetLevel carries on with the repeating
  // levels.
  config.DifficultyNextLevelTheme.Set(ThemeOf(levelIndex + 1));
}

}  // namespace Vaskel
