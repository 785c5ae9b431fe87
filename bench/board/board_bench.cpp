#include <benchmark/benchmark.h>

#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "engine/render/draw_list_builder.h"
#include "playtest/allocations.h"
#include "support/block_level.h"

namespace Vaskel {
namespace {

// Few enough that the level's time doesn't run out.
constexpr int kFrames = 2000;

// A frame's logic and its draw list.
void BoardFrame(benchmark::State& state, float degreesPerFrame) {
  BlockLevel level(static_cast<int>(state.range(0)));
  Node& holder = Get<ShapeDisplayer>().Holder();
  DrawListBuilder builder;
  builder.Build();
  // One a second is due: that in which the timer's new text is shaped.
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
