/*
 * Launches the game once and measures each subject by writing its level into the running game's
 * configuration, restarting and letting the bot play. Every trial passes through two phases: the
 * first taps through screens until a stage starts, the second plays until a win or a loss. Event
 * handlers set two flags that these phases poll, so each phase relies on the flags being cleared
 * at the right moment.
 */
#include "difficulty/proving_ground.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "board/blueprint/shape_blueprint.h"
#include "board/shape/shape_displayer.h"
#include "board/symbols/trio.h"
#include "board/timer/time_system.h"
#include "board/tray/tray.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/flow/game_manager.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/base/random.h"
#include "onboarding/lesson_list.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "playtest/look.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

using namespace Vaskel;

// The rules don't depend on the frame rate, and this one still divides the bot's pace.
constexpr int kFramesPerSecond = 10;
// The levels before this one are dealt more kindly, and from the next on the combo meter hands out power-ups.
// So every later level, and every daily stage, is played in its place.
constexpr int kPlainLevelIndex = 8;
constexpr int kMostActsBeforePlay = 40;

// An empty board and tray also occur at the end of an earlier stage, so the level counts as
// cleared only on its last one.
bool IsLevelCleared() {
  return Get<ShapeDisplayer>().CubesLeft() == 0 && Get<Tray>().IsEmpty() &&
         GameModeLayer::Get().GetCurrentLevelData().IsLastStage();
}

int Rounded(Seconds time) {
  return static_cast<int>(std::lround(time.count()));
}

}  // namespace

ProvingGround::ProvingGround(const Assets& assets)
    : _playtest(assets, {.FramesPerSecond = kFramesPerSecond}) {
  _playtest.Set("LEVEL_INDEX", kPlainLevelIndex);
  for (const std::string& key : LessonList().Keys()) _playtest.Set(key, 1);
  _playtest.Launch();
  // Listed before any trial, since Start overwrites both levels and symbol sets in this
  // configuration.
  _subjects = ListSubjects(Get<GameConfiguration>());

  const auto lose = [this] { _isLost = true; };
  Get<StateMachine>().OnTrayFull.Subscribe(this, lose);
  Get<StateMachine>().OnTimeFinished.Subscribe(this, lose);
  GameActionsFlags::NewStageStarted().Subscribe(this, [this] { _hasStageStarted = true; });
}

Measurement ProvingGround::Measure(const Subject& subject, int seeds) {
  Measurement result{.Name = subject.Name,
                     .IsHard = subject.Level.HardLevel,
                     .LimitSeconds = Rounded(subject.Level.Duration),
                     .Seeds = seeds};
  std::vector<std::string_view> shapes;
  for (const LevelStageConfiguration& stage : subject.Level.Stages) {
    shapes.push_back(stage.Shape->Name);
    result.Cubes += stage.TotalTrios * kTrio;
  }
  result.Shapes = fmt::to_string(fmt::join(shapes, "+"));

  Seconds total{};
  for (int seed = 1; seed <= seeds; ++seed) {
    Start(subject, seed);
    if (const std::optional<Seconds> time = PlayOut()) {
      ++result.Wins;
      total += *time;
      result.SlowestSeconds = std::max(result.SlowestSeconds, Rounded(*time));
    }
  }
  // The mean is taken over wins alone, and is 0 when there are none. Unrounded times are summed:
  // wins of 100.4 s and 101.4 s give 101, from 100.9.
  result.MeanSeconds = Rounded(total / std::max(result.Wins, 1));
  return result;
}

void ProvingGround::Start(const Subject& subject, int seed) {
  // Index 2 keeps its own place, while index 50 and a daily stage, which has no index, both go to
  // place 8.
  const int levelIndex = std::min(subject.LevelIndex.value_or(kPlainLevelIndex), kPlainLevelIndex);
  auto& config = Get<GameConfiguration>();
  config.LevelsDB->GetLevel(levelIndex).Level = subject.Level;
  config.SymbolsDB->Sets = {subject.Pool};
  // CustomLevel counts from 1, the index from 0.
  Get<GameManager>().CustomLevel = levelIndex + 1;
  Get<GameManager>().OnDevRestartLevel();

  // Cleared only after the restart, so that a start signalled before this point doesn't end the
  // wait.
  _hasStageStarted = false;
  // Anew on each frame, so that the deal owes nothing to the trial before or to the cards that came first.
  const auto seedTheDeal = [&] {
    if (!_hasStageStarted) Random() = RandomStream(static_cast<std::uint64_t>(seed));
    return _hasStageStarted;
  };
  // Each failed wait is followed by at most one tap, on a button of the last screen in the list.
  // Waits that find no screen count towards the limit too, so the loop can't go on forever.
  for (int act = 0; !_playtest.WaitUntil(seedTheDeal, StagePlayer::kTimePerAct); ++act) {
    if (act == kMostActsBeforePlay) throw PlaytestError("No level began. " + DescribeSituation(_playtest));
    const Sight sight = Look(_playtest);
    if (sight.Screens.empty()) continue;
    if (const SeenButton* button = ChooseButton(sight.Screens.back(), sight.Buttons))
      _playtest.Tap(button->Position);
  }
  // A loss signalled while the screens were being passed doesn't belong to this trial.
  _isLost = false;
}

std::optional<Seconds> ProvingGround::PlayOut() {
  const Object listener;
  int frame = 0;
  // Counting by event includes any frames that run inside Act, so these are part of the pace and
  // not added to it.
  _playtest.AfterFrame.Subscribe(&listener, [&frame] { ++frame; });

  StagePlayer player(_playtest);
  const auto isOver = [this] { return _isLost || IsLevelCleared(); };
  while (!isOver()) {
    const int nextAct = frame + _playtest.FramesIn(StagePlayer::kTimePerAct);
    // When the bot can't act, the turn still passes and the game runs on until the next one.
    if (StagePlayer::CanAct()) player.Act();
    while (frame < nextAct && !isOver()) _playtest.RunFrames(1);
  }
  // Checked first, so a loss on the very frame that clears the level stays a loss.
  if (_isLost) return std::nullopt;
  const auto& timer = Get<TimeSystem>();
  return timer.CurrentLevelDuration - timer.RemainingTime();
}

}  // namespace pluck
