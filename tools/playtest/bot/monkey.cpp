/*
 * Performs random antics until a budget of frames is spent, and launches the game again whenever
 * an antic has ended it. Each turn notes the screen at rest, draws an antic by weights that differ
 * inside and outside a level, performs it, pauses briefly and books the frames to the noted
 * screen. The frame counter is raised by a subscription to the playtest's frames, so time spent
 * inside an antic counts as well. Antics, points and pauses share one random stream, so an added
 * or reordered draw changes the rest of the run.
 */
#include "playtest/bot/monkey.h"

#include <array>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "playtest/buttons.h"
#include "playtest/cubes.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

using namespace Vaskel;

constexpr int kLongestHurriedPause = 12;
constexpr int kLongestPause = 150;
constexpr int kLongestShopping = 120;
// Serves as odds rather than a count: each sensible move has this one chance in 150 of starting a
// spell.
constexpr int kMovesBetweenSpells = 150;
constexpr int kRecklessSpell = 12;
constexpr int kCubesTried = 12;

class Monkey : public Object {
 public:
  // Each run goes its own way, and all of them follow from the playtest's seed.
  explicit Monkey(Playtest& playtest)
      : _playtest(playtest), _referee(playtest), _player(playtest), _random(playtest.Seed() + Time::Frame()) {
    playtest.AfterFrame.Subscribe(this, [this] { ++_frame; });
  }

  MonkeyReport Run(int frames) {
    while (_frame < frames) {
      // While no screen is settled the old name stays, so the frames of a transition are booked to
      // the screen that was left.
      if (std::string settled = SettledScreen(); !settled.empty() && settled != _screen) {
        _screen = std::move(settled);
        _arrivalFrame = _frame;
      }
      const int start = _frame;
      (this->*ChooseAntic())();
      if (_playtest.IsRunning()) _playtest.RunFrames(_random.Range(0, kLongestHurriedPause));
      _report.Frames[_screen] += _frame - start;
      // The launch comes before the loop tests its budget again, so the game is running on return
      // even if the last antic ended it. The frames are booked above, so any that launching takes
      // aren't charged to the screen.
      if (_playtest.IsRunning()) continue;
      _playtest.Launch();
      ++_report.Launches;
    }
    return _report;
  }

 private:
  using Antic = void (Monkey::*)();

  Antic ChooseAntic() {
    struct Chance {
      int InLevel, Elsewhere;
      Antic What;
    };
    // In thousandths. Sensible moves are the most, or it would never see the end of a stage.
    static constexpr auto kChances = std::to_array<Chance>({{830, 0, &Monkey::PlaySensibly},
                                                            {0, 150, &Monkey::MoveOn},
                                                            {10, 60, &Monkey::FollowHand},
                                                            {30, 10, &Monkey::TapCube},
                                                            {20, 80, &Monkey::TapAnywhere},
                                                            {30, 500, &Monkey::PressButton},
                                                            {40, 60, &Monkey::Drag},
                                                            {4, 40, &Monkey::Back},
                                                            {3, 10, &Monkey::JumpClock},
                                                            {1, 3, &Monkey::EndGame}});
    const auto& states = Get<StateMachine>();
    // The shop has so many buttons that chance alone would keep it there.
    if (_screen == "ViewShop" && _frame - _arrivalFrame > kLongestShopping && _random.Range(0, 2) == 0)
      return &Monkey::MoveOn;
    // Each weight is taken off the draw until it falls below zero. In a level, 835 becomes 5 after
    // PlaySensibly, stays 5 at MoveOn and drops to -5 at FollowHand, which is chosen. The weights
    // add up to 968 in a level and 913 elsewhere, so the remaining draws end in Pause.
    int draw = _random.Range(0, 1000);
    for (const Chance& chance : kChances) {
      draw -= states.IsIn(states.ActivePlay) ? chance.InLevel : chance.Elsewhere;
      if (draw < 0) return chance.What;
    }
    return &Monkey::Pause;
  }

  void PlaySensibly() {
    // Now and then a spell of taps at random, or it would never fill the tray.
    if (_random.Range(0, kMovesBetweenSpells) == 0) _recklessTaps = kRecklessSpell;
    // The spell is drawn before this check, so one that comes up while the board takes no taps
    // waits until it does.
    if (!StagePlayer::CanAct()) return;
    if (_recklessTaps == 0) return _player.Act();
    --_recklessTaps;
    TapCube();
  }

  // The home view is left only by chance, so that its other buttons get their turn.
  void MoveOn() {
    if (_screen == "ViewMainMenu" && _random.Range(0, 2) == 0) return;
    // ChooseButton returns a pointer into this list, so the list has to live until the tap.
    const std::vector<SeenButton> buttons = ReachableButtons();
    if (const SeenButton* button = ChooseButton(_screen, buttons)) _playtest.Tap(button->Position);
  }

  void FollowHand() {
    if (const std::optional<SeenHand> hand = FindHand()) _playtest.Tap(hand->At);
  }

  void TapCube() {
    const CubeList cubes = Get<ShapeDisplayer>().GetCubesList();
    // The same cube may be picked twice. If none of the picks has a point to tap, the turn passes
    // without a touch.
    for (int tries = 0; tries < kCubesTried && !cubes.empty(); ++tries) {
      if (const std::optional<Vec2> point = FindTapPoint(*_random.Pick(cubes))) return _playtest.Tap(*point);
    }
  }

  void TapAnywhere() { _playtest.Tap(AnyPoint()); }

  // Of two at random, the one that it has pressed less.
  void PressButton() {
    const std::vector<SeenButton> buttons = ReachableButtons();
    if (buttons.empty()) return;
    const SeenButton& first = _random.Pick(buttons);
    const SeenButton& second = _random.Pick(buttons);
    // A path not seen before enters the map with 0 presses, so new buttons win over used ones:
    // with 3 presses against 0, the second is taken. A tie goes to the first, and both picks may
    // be the same button.
    const SeenButton& chosen = _presses[second.Path] < _presses[first.Path] ? second : first;
    ++_presses[chosen.Path];
    _playtest.Tap(chosen.Position);
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _playtest.Drag(from, to, Seconds(_random.Range(0.03f, 0.6f)));
  }

  void Back() { _playtest.Back(); }

  // Mostly forwards, from minutes to weeks.
  void JumpClock() {
    // The jumps of 25 hours forwards and 30 hours back are longer than a day, so they change the
    // date at whatever hour they happen.
    static constexpr auto kJumps =
        std::to_array<std::chrono::minutes>({5min, 31min, 3h, 25h, 8 * 24h, 35 * 24h, -20min, -30h});
    _playtest.Platform().Clock.Set(Time::Now() + _random.Pick(kJumps));
  }

  // Leaves the game stopped; Run notices that and launches it again.
  void EndGame() { _random.Range(0, 2) == 0 ? _playtest.Quit() : _playtest.Kill(); }

  void Pause() { _playtest.RunFrames(_random.Range(1, kLongestPause)); }

  Vec2 AnyPoint() {
    // Drawn in separate statements because C++ leaves the order of function arguments open, and a
    // swap of x and y would break the repeatability of a seed.
    const float x = _random.Value();
    const float y = _random.Value();
    return Vec2(x, y) * Vec2(Screen::Size());
  }

  Playtest& _playtest;
  Referee _referee;
  StagePlayer _player;
  RandomStream _random;
  int _frame = 0;
  // The last one that was seen at rest.
  std::string _screen = "ViewMainMenu";
  int _arrivalFrame = 0;
  int _recklessTaps = 0;
  std::map<std::string, int> _presses;
  MonkeyReport _report;
};

}  // namespace

MonkeyReport RunMonkey(Playtest& playtest, int frames) {
  // The monkey lives for this call only, so its press counts and report start afresh on each run.
  playtest.RequireRunning();
  return Monkey(playtest).Run(frames);
}

}  // namespace pluck
