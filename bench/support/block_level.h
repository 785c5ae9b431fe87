// The whole game in a late level, with a block of cubes on its board.
#pragma once

#include "board/shape/shape_displayer.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/services/game_service_locator.h"
#include "playtest/playtest.h"
#include "support/bench_engine.h"
#include "support/late_game.h"

namespace Vaskel {

class BlockLevel {
 public:
  // The block has `side` cubes each way, less what makes no trio.
  explicit BlockLevel(int side) {
    const int trios = side * side * side / 3;
    const auto spare = static_cast<std::size_t>(side * side * side % 3);
    _shape.Stages = {
        {.Active = true, .Type = BlueprintStageType::BasicShape, .X = side, .Y = side, .Z = side},
        {.Active = true,
         .Type = BlueprintStageType::Manual,
         .ManualPoints = "1,1," + std::to_string(spare) + "," + std::string(spare, '2')}};
    _stage = {
        .TotalTrios = trios, .TimeTrios = trios - 4 * kSymbolCount, .X4Base = kSymbolCount, .Shape = &_shape};
    ReachLateHome(_game);
    EnterLevel(_game);
    Build();
    _game.Wait(3s);
  }

  void Build() const {
    auto& board = Get<ShapeDisplayer>();
    board.Display(board.InstantiateCubes(_stage, *Get<GameConfiguration>().SymbolsDB, kEverySymbolLevel, 0));
  }

  Playtest& Game() { return _game; }

 private:
  static constexpr int kEverySymbolLevel = 500;
  static constexpr int kSymbolCount = 16;

  ShapeBlueprint _shape;
  LevelStageConfiguration _stage;
  Playtest _game{BenchAssets()};
};

}  // namespace Vaskel
