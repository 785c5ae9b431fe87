// Everything that differs between the game modes, behind one interface.
#pragma once

#include <string_view>

#include "core/namespaces.h"

namespace pluck {
class Label;
}

namespace Vaskel {

struct GeneratedShape;
struct LevelData;
struct LevelStageConfiguration;

struct CurrentLevel {
  int StageIndex;
  const LevelData& Level;

  const LevelStageConfiguration& Stage() const;
  bool IsLastStage() const;
};

class IGameModeGetters {
 public:
  virtual ~IGameModeGetters() = default;

  virtual CurrentLevel GetCurrentLevelData() const = 0;
  // Has the board build the cubes of the current stage.
  virtual GeneratedShape GenerateShape() const = 0;
  // Shows one of the two labels and hides the other.
  virtual void SetLevelTitle(Label& levelTitle, Label& levelTitleDailyPuzzles) const = 0;
  virtual void TrackLevelStart() const = 0;
  // By then the level may have been closed, so its number is handed in.
  virtual void TrackLevelComplete(int levelNumber) const = 0;
  virtual void TrackLevelLostReason(std::string_view reason) const = 0;
  // The stage at which the level was given up.
  virtual void TrackLevelLost(int stageIndex) const = 0;
  virtual void UpdateDifficultyTheme() const = 0;
};

class GameModeLayer {
 public:
  // The strategy of the state machine's current mode.
  static const IGameModeGetters& Get();
};

}  // namespace Vaskel
