/*
 * Times two pieces of engine work without the game: building the draw list for a block of cubes
 * that keeps turning, and laying out a label whose text is new each time. Each benchmark makes its
 * own engine first, because the nodes are added to the world that is current from then on.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/render/cube_renderer.h"
#include "engine/render/draw_list_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/bench_engine.h"

namespace pluck {
namespace {

// A backdrop, and a block of cubes that is as wide as the screen. Returns the block.
Node& BuildBlock(int cubes) {
  Node& root = World::Current().Root();
  auto& camera = root.AddChild<Camera>("Camera", {}, 30.0f);
  Node& backdrop = root.AddChild<Canvas>("Backdrop", {}, camera, 0, 100.0f).GetNode();
  backdrop.AddChild<Image>("Picture", Fill(), "ui/backdrop").Fitting = Image::Fit::Stretch;

  // The side of the smallest cube that holds them all: 216 gives 6, and 999 gives 10 with one cell
  // left empty. The 0.001 keeps a root that comes out a hair above a whole number from being
  // rounded up to the next.
  const auto side = static_cast<int>(std::ceil(std::cbrt(cubes) - 0.001));
  const auto width = static_cast<float>(side);
  Node& block = root.AddChild<DrawLayer>("Block", {}, camera, 1).GetNode();
  block.SetLocalPosition(kForward * width * 5.5f).SetLocalRotation(FromEuler({-25, 35, 0}));
  for (int i = 0; i < cubes; ++i) {
    // Fills x first, then y, then z: with a side of 6, cube 45 is at 3, 1, 1. Taking off half of
    // the width less one centres the block on its node, so that it turns in place.
    const Vec3 cell(i % side, i / side % side, i / side / side);
    block.AddChild<CubeRenderer>("Cube").GetNode().SetLocalPosition((cell - (width - 1) / 2) * 1.02f);
  }
  return block;
}

// The block turns, so that every cube's matrix is worked out anew; and none is skipped as enclosed.
void DrawListOfTurningCubes(benchmark::State& state) {
  const BenchEngine engine;
  Node& block = BuildBlock(static_cast<int>(state.range(0)));
  for (CubeRenderer* cube : block.GetComponentsInChildren<CubeRenderer>())
    cube->Face = &GetSprite("symbols/rocket_0");
  DrawListBuilder builder;
  while (state.KeepRunning()) {
    block.SetLocalRotation(AngleAxis(1, kUp) * block.LocalRotation());
    benchmark::DoNotOptimize(&builder.Build());
  }
}
BENCHMARK(DrawListOfTurningCubes)->Arg(216)->Arg(999)->Unit(benchmark::kMillisecond);

void LayoutOfNewText(benchmark::State& state) {
  const BenchEngine engine;
  auto& label = World::Current().Root().AddChild<Label>("Label", Centered({}, {400, 60}));
  int count = 0;
  while (state.KeepRunning()) {
    // The count makes each text differ from the last, so a layout kept from the turn before is of
    // no use.
    label.SetText(fmt::format("Collect {} rockets", ++count));
    benchmark::DoNotOptimize(label.IsClipped());
  }
}
BENCHMARK(LayoutOfNewText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pluck
