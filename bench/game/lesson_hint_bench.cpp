#include <benchmark/benchmark.h>

#include <string>

#include "board/blueprint/shape_blueprint.h"
#include "board/shape/shape_displayer.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/config/levels_db.h"
#include "core/services/game_service_locator.h"
#include "onboarding/detached/obstacle_lessons.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "playtest/playtest.h"
#include "support/bench_engine.h"
#include "support/cpu_time.h"
#include "support/late_game.h"

namespace Vaskel {
namespace {

// Where the cost was first measured: 144 cubes, and the glue's lesson.
constexpr int kStickyLevel = 35;
// Frames of each kind, in turns.
constexpr int kFramesInTurn = 30;
constexpr int kTurns = 25;
// From the lesson's start until its hint shows.
constexpr Seconds kPromptTime = 0.7s;

// The lesson of the stage's obstacle, of the one that the game introduces last if it has several.
struct Lesson {
  std::string Key;
  OnboardingStep& (*Step)();
};

template <class Step>
Lesson Of() {
  return {Step().Key(), []() -> OnboardingStep& { return *Get<OnboardingManager>().GetStep<Step>(); }};
}

Lesson LessonFor(const LevelStageConfiguration& stage) {
  if (stage.Ice != 0) return Of<OnboardingStep59Plus_1LearnIce>();
  if (stage.StickyPairs != 0) return Of<OnboardingStep33_1LearnSticky>();
  return Of<OnboardingStep16_1LearnChain>();
}

struct Place {
  int Level = 0;  // From 1.
  Lesson Taught;
};

// With the level given, or else the first of those whose stage has the most cubes. Each has one stage.
Place Find(int level) {
  Playtest game(BenchAssets());
  game.Launch();
  const auto& levels = Get<GameConfiguration>().LevelsDB->Levels;
  const bool largest = level == 0;
  int most = 0;
  for (std::size_t index = 0; largest && index < levels.size(); ++index) {
    const int cubes = levels[index].Stages.front().Shape->GetArray().TotalPieces;
    if (cubes > most) {
      most = cubes;
      level = static_cast<int>(index) + 1;
    }
  }
  return {level, LessonFor(levels[static_cast<std::size_t>(level) - 1].Stages.front())};
}

// The lesson's frames take turns with the same level's frames without its hint, so that whatever else the
// machine does slows both alike. With `degreesPerFrame` the shape turns in each frame, which chooses the
// followed cube anew every time.
void HintFrame(benchmark::State& state, int level, float degreesPerFrame) {
  const Place place = Find(level);
  Playtest game(BenchAssets());
  EnterLevelWithLessonDue(game, place.Level, place.Taught.Key);
  OnboardingStep& lesson = place.Taught.Step();
  Node& holder = Get<ShapeDisplayer>().Holder();
  const auto frame = [&] {
    holder.RotateAround(holder.Position(), kUp, degreesPerFrame);
    return CpuTimeOf([&] { game.RunFrames(1); });
  };
  const auto& hint = Get<TooltipManager>().ShownTooltip();

  std::vector<Milliseconds> taught, plain;
  int framesWithoutHint = 0;
  while (state.KeepRunning()) {
    for (int i = 0; i < kFramesInTurn; ++i) {
      taught.push_back(frame());
      if (!hint.IsActiveAndEnabled()) ++framesWithoutHint;
    }
    // The lesson waits on for a touch, which costs nothing.
    Get<TooltipManager>().Hide();
    game.RunFrames(1);
    for (int i = 0; i < kFramesInTurn; ++i) plain.push_back(frame());
    // The lessons start it again.
    lesson.Abandon();
    game.Wait(kPromptTime);
  }
  if (framesWithoutHint != 0) state.SkipWithError("The hint was not shown in every frame of the lesson");
  state.counters["level"] = place.Level;
  state.counters["cubes"] = Get<ShapeDisplayer>().CubesLeft();
  state.counters["with hint ms"] = Median(taught).count();
  state.counters["without ms"] = Median(plain).count();
  state.counters["ratio"] = Median(taught) / Median(plain);
}
BENCHMARK_CAPTURE(HintFrame, Level35, kStickyLevel, 0)->Iterations(kTurns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintFrame, Largest, 0, 0)->Iterations(kTurns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintFrame, Level35Turning, kStickyLevel, 1)
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintFrame, LargestTurning, 0, 1)->Iterations(kTurns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vaskel
