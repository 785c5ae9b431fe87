// The classic mode: the next level of the level table.
#pragma once

#include "core/flow/game_mode_layer.h"

namespace Vaskel {

// Binds the classic strategy to IGameModeGetters, which GameModeLayer::Get hands out while the
// state machine's mode is Classic. It holds no data, and its methods are const, so one static
// instance can serve every launch.
class GameModeGetterClassic final : public IGameModeGetters {
 public:
  CurrentLevel GetCurrentLevelData() const override;
  GeneratedShape GenerateShape() const override;
  void SetLevelTitle(Label& levelTitle, Label& levelTitleDailyPuzzles) const override;
  void TrackLevelStart() const override;
  void TrackLevelComplete(int levelNumber) const override;
  void TrackLevelLostReason(std::string_view reason) const override;
  void TrackLevelLost(int stageIndex) const override;
  void UpdateDifficultyTheme() const override;
};

}  // namespace Vaskel
