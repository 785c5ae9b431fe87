/*
 * Measures the processor time of the game's frames in two ways: idle frames at home or in a level,
 * and whole journeys, of which the dearest frame counts. For a journey, Record plays it with a
 * FrameMeter subscribed to the game's frame events, LeastCosts replays it and keeps the lowest
 * times of each frame, and DescribeWorst names the screens with the dearest ones. Frames of
 * different runs are matched by their index, so a journey must take the same course every time.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/render/draw_list_builder.h"
#include "platform/gles/atlas_texture.h"
#include "platform/gles/offscreen_context.h"
#include "playtest/allocations.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "support/bench_engine.h"
#include "support/cpu_time.h"
#include "support/late_game.h"

namespace pluck {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kIdleFrames = 30 * kFramesPerSecond;
constexpr Milliseconds kFrameLength = 1000.0ms / kFramesPerSecond;
// Counts the first recording too, as the replays are numbered from 1: a journey is played three
// times in all.
constexpr int kReplays = 3;
constexpr int kFirstLevels = 8;
constexpr int kMonkeyFrames = 10'000;
constexpr std::size_t kScreensNamed = 4;

void Idle(benchmark::State& state, bool inLevel) {
  Playtest game(BenchAssets());
  ReachLateHome(game);
  if (inLevel) EnterLevel(game);
  std::uint64_t allocations = 0;
  // Starts after the launch and the way into the level, so that neither is part of the figure.
  const Milliseconds start = CpuTime();
  while (state.KeepRunning()) {
    const std::uint64_t before = AllocationCount();
    game.RunFrames(1);
    allocations += AllocationCount() - before;
  }
  // The 1800 frames stand for 30 seconds of play; if they take 1.5 seconds of processor time, this
  // shows 20. It holds only while the benchmark runs exactly kIdleFrames iterations.
  state.counters["times real time"] = kFrameLength * kIdleFrames / (CpuTime() - start);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK_CAPTURE(Idle, AtHome, false)->Iterations(kIdleFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, InLevel, true)->Iterations(kIdleFrames)->Unit(benchmark::kMillisecond);

struct FrameCost {
  Milliseconds Logic;
  // Shapes new texts and makes new glyphs' fields.
  Milliseconds Listing;
  // Reads the pictures that are new to the texture, and copies them there.
  Milliseconds Loading;
  // Empty while screens come and go.
  std::string Screen;
};

class FrameMeter : public Object {
 public:
  FrameMeter(Playtest& game, const Assets& assets) : _atlas(assets.Textures, false) {
    game.BeforeFrame.Subscribe(this, [this] { _begun = CpuTime(); });
    game.AfterFrame.Subscribe(this, [this] {
      // Read before anything else, so that the list and the texture below don't count as logic.
      // The braces then evaluate from left to right: the list is built first, and the atlas is
      // bound after it.
      const Milliseconds logic = CpuTime() - _begun;
      Frames.push_back(
          {logic, CpuTimeOf([&] { _builder.Build(); }), CpuTimeOf([&] { _atlas.Bind(); }), SettledScreen()});
    });
  }

  std::vector<FrameCost> Frames;

 private:
  // Members are made in this order and destroyed in reverse, so the context is there before the
  // atlas and outlives it.
  OffscreenContext _context{kBenchScreen};
  AtlasTexture _atlas;
  DrawListBuilder _builder;
  Milliseconds _begun{};
};

using Journey = void (*)(Playtest&);

// With assets of its own, so that no text or picture has been seen before.
std::vector<FrameCost> Record(Journey journey) {
  const Assets assets(BenchAssets().Folders);
  Playtest game(assets);
  FrameMeter meter(game, assets);
  journey(game);
  // A member of a local isn't moved of its own accord; without the move every frame's record would
  // be copied.
  return std::move(meter.Frames);
}

// A journey replays exactly, so the least that a frame took is its cost without the machine's hiccups.
std::vector<FrameCost> LeastCosts(Journey journey, std::vector<FrameCost> frames) {
  for (int replay = 1; replay < kReplays; ++replay) {
    const std::vector<FrameCost> again = Record(journey);
    // With another number of frames the indexes no longer stand for the same moments, so it gives
    // up rather than mix unlike frames.
    if (again.size() != frames.size()) throw PlaytestError("The journey went another way when replayed");
    for (std::size_t i = 0; i < frames.size(); ++i) {
      frames[i].Logic = std::min(frames[i].Logic, again[i].Logic);
      frames[i].Listing = std::min(frames[i].Listing, again[i].Listing);
      frames[i].Loading = std::min(frames[i].Loading, again[i].Loading);
    }
  }
  return frames;
}

// The screens with the dearest frames, each with the frames that led to it.
std::string DescribeWorst(const std::vector<FrameCost>& frames) {
  std::map<std::string, Milliseconds> worst;
  std::string screen = "(none)";
  // Goes backwards, so that a frame without a settled screen is charged to the next one that
  // settles. With the screens "", "", A, "", B the first three frames count for A and the last two
  // for B; frames after the last settled screen go to "(none)".
  for (std::size_t i = frames.size(); i-- > 0;) {
    if (!frames[i].Screen.empty()) screen = frames[i].Screen;
    worst[screen] = std::max(worst[screen], frames[i].Logic + frames[i].Listing);
  }
  // A multimap, since two screens may cost the same and a map would drop one of them. The dearest
  // comes first.
  std::multimap<Milliseconds, std::string, std::greater<>> ranked;
  for (const auto& [name, time] : worst) ranked.emplace(time, name);
  std::string text = fmt::format("of {} screens:", ranked.size());
  std::size_t named = 0;
  for (const auto& [time, name] : ranked) {
    // Names the first four at most, while the count in front is of all screens.
    if (++named <= kScreensNamed) text += fmt::format(" {} {:.1f}", name, time.count());
  }
  return text;
}

void WorstFrame(benchmark::State& state, Journey journey) {
  std::vector<FrameCost> frames;
  while (state.KeepRunning()) frames = Record(journey);
  // Taken before the replays lower the figures, to show how much of the worst frame is the
  // machine's noise.
  state.counters["logic ms, one run"] = std::ranges::max(frames, {}, &FrameCost::Logic).Logic.count();
  frames = LeastCosts(journey, std::move(frames));

  Milliseconds total{}, worst{}, worstWithList{}, worstLoading{};
  for (const FrameCost& frame : frames) {
    total += frame.Logic;
    worst = std::max(worst, frame.Logic);
    // The worst sum of one frame, not the sum of two worsts: frames of 5 + 1 and 2 + 6 ms give 8,
    // not 11.
    worstWithList = std::max(worstWithList, frame.Logic + frame.Listing);
    worstLoading = std::max(worstLoading, frame.Loading);
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  // The total is of logic alone, so this rate leaves out the draw list and the loading.
  state.counters["times real time"] = kFrameLength * frames.size() / total;
  state.counters["logic ms"] = worst.count();
  state.counters["with draw list ms"] = worstWithList.count();
  state.counters["loading ms"] = worstLoading.count();
  state.SetLabel(DescribeWorst(frames));
}

void Launch(Playtest& game) {
  game.Launch();
}

void FirstLevels(Playtest& game) {
  game.Launch();
  PlayLevels(game, kFirstLevels);
}

// The league has hours of its rivals' play to catch up on, and then ends.
void LateLevelsOverAWeek(Playtest& game) {
  ReachLateHome(game);
  for (const std::chrono::hours away : {9h, 7 * 24h}) {
    game.Platform().Clock.Advance(away);
    PlayLevels(game, 1);
  }
}

void EveryHomeButton(Playtest& game) {
  ReachLateHome(game);
  // The buttons are looked up once, and each is tapped where it stood then. That works only if the
  // home view is back before the next tap.
  for (const SeenButton& button : Look(game).Buttons) {
    if (button.Path.ends_with("PlayButton")) continue;
    game.Tap(button.Position);
    game.Wait(2s);
    // An empty name, from screens still on the move, isn't the home view either and gets a Back as
    // well.
    if (SettledScreen() != "ViewMainMenu") game.Back();
    game.Wait(2s);
  }
  RunMonkey(game, kMonkeyFrames);
}

// One iteration is enough for each journey, as WorstFrame replays it by itself once the timed loop
// is over.
BENCHMARK_CAPTURE(WorstFrame, Launch, Launch)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WorstFrame, FirstLevels, FirstLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WorstFrame, LateLevelsOverAWeek, LateLevelsOverAWeek)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WorstFrame, EveryHomeButton, EveryHomeButton)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pluck
