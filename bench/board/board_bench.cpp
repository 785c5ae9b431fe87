#include <benchmark/benchmark.h>

#include "board/shape/shape_displayer.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/services/game_service_locator.h"
#include "engine/render/draw_list_builder.h"
#include "onboarding/lesson_list.h"
#include "playtest/allocations.h"
#include "playtest/playtest.h"
#include "support/bench_engine.h"

namespace Vaskel {
namespace {

// Few enough that the level's time doesn't run out.
constexpr int kFrames = 2000;
constexpr int kLateLevelIndex = 500;
constexpr int kSymbolCount = 16;

// The whole game in a level, with a block of `side` cubes each way on its board, less what makes no trio.
class BlockLevel {
 public:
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
    for (const std::string& key : LessonList().Keys()) _game.Set(key, 1);
    _game.Launch();
    _game.Wait(2s);
    Build();
    _game.Wait(3s);
  }

  void Build() const {
    auto& board = Get<ShapeDisplayer>();
    board.Display(board.InstantiateCubes(_stage, *Get<GameConfiguration>().SymbolsDB, kLateLevelIndex, 0));
  }

  Playtest& Game() { return _game; }

 private:
  ShapeBlueprint _shape;
  LevelStageConfiguration _stage;
  Playtest _game{BenchAssets()};
};

// A frame's logic and its draw list.
void BoardFrame(benchmark::State& state, float degreesPerFrame) {
  BlockLevel level(static_cast<int>(state.range(0)));
  Node& holder = Get<ShapeDisplayer>().Holder();
  DrawListBuilder builder;
  builder.Build();
  // One a second is due: that in which the timer's text changes.
  int allocatingFrames = 0;
  while (state.KeepRunning()) {
    const std::uint64_t before = AllocationCount();
    if (degreesPerFrame != 0) holder.RotateAround(holder.Position(), kUp, degreesPerFrame);
    level.Game().RunFrames(1);
    benchmark::DoNotOptimize(&builder.Build());
    if (AllocationCount() != before) ++allocatingFrames;
  }
  state.counters["cubes"] = Get<ShapeDisplayer>().CubesLeft();
  state.counters["frames that allocate"] = allocatingFrames;
  state.counters["draw calls"] = level.Game().Draw();
}
BENCHMARK_CAPTURE(BoardFrame, Still, 0)->Arg(6)->Arg(10)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardFrame, Turning, 1)
    ->Arg(6)
    ->Arg(10)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// With the frame that takes the last stage's cubes away.
void BoardBuild(benchmark::State& state) {
  BlockLevel level(static_cast<int>(state.range(0)));
  while (state.KeepRunning()) {
    level.Build();
    level.Game().RunFrames(1);
  }
  state.counters["cubes"] = Get<ShapeDisplayer>().CubesLeft();
}
BENCHMARK(BoardBuild)->Arg(6)->Arg(10)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vaskel
