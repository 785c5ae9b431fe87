/*
 * Sets a whole game frame, logic and drawing, against a bare one that draws the backdrop and the
 * same cubes as plain boxes. Both go through the same context and end with the renderer's Finish
 * inside the measured span. The ratio of their medians is what the game costs over the yardstick.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/render/cube_renderer.h"
#include "engine/render/draw_list_builder.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen_context.h"
#include "support/block_level.h"
#include "support/cpu_time.h"
#include "support/plain_cubes.h"

namespace Vaskel {
namespace {

constexpr int kSide = 6;
constexpr int kFrames = 200;

// Every cube of the board where it stands, also those that the game skips as enclosed.
std::vector<CubeInstance> BoardCubes() {
  std::vector<CubeInstance> cubes;
  for (const CubeRenderer* cube : Get<ShapeDisplayer>().Holder().GetComponentsInChildren<CubeRenderer>()) {
    const Mat4& world = cube->GetNode().WorldMatrix();
    // The matrix is indexed by column: the first three are the cube's axes, scale included, and
    // the fourth is its place.
    cubes.push_back({.AxisX = world[0], .AxisY = world[1], .AxisZ = world[2], .Center = world[3]});
  }
  return cubes;
}

// The two kinds of frame take turns, so that whatever else the machine does slows both alike.
void WholeFrameAgainstBare(benchmark::State& state) {
  BlockLevel level(kSide);
  const OffscreenContext context(kBenchScreen);
  GlesRenderer renderer(BenchAssets());
  DrawListBuilder builder;
  const PlainCubes plain;
  const std::vector<CubeInstance> cubes = BoardCubes();
  DrawList backdrop = builder.Build();
  // Copied out before the list is cut down, since the batch that it comes from goes then. The list
  // must hold a batch of cubes.
  const CubeView view = std::ranges::find(backdrop.Batches, DrawBatch::Kind::Cubes, &DrawBatch::Draws)->View;
  // Keeps the first batch, which has to be the backdrop's, and just the quads that it counts.
  backdrop.Batches.resize(1);
  backdrop.Quads.resize(backdrop.Batches.front().Count);
  backdrop.Cubes.clear();

  std::vector<Milliseconds> bare;
  std::vector<Milliseconds> whole;
  while (state.KeepRunning()) {
    bare.push_back(CpuTimeOf([&] {
      renderer.Draw(backdrop);
      plain.Draw(cubes, view);
      renderer.Finish();
    }));
    whole.push_back(CpuTimeOf([&] {
      level.Game().RunFrames(1);
      renderer.Draw(builder.Build());
      renderer.Finish();
    }));
  }
  state.counters["cubes"] = static_cast<double>(cubes.size());
  state.counters["draw calls"] = renderer.DrawCalls();
  state.counters["bare ms"] = Median(bare).count();
  state.counters["whole ms"] = Median(whole).count();
  state.counters["ratio"] = Median(whole) / Median(bare);
}
BENCHMARK(WholeFrameAgainstBare)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vaskel
