#include "playtest/bot/monkey.h"

#include <array>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "playtest/bot/stage_player.h"
#include "playtest/buttons.h"
#include "playtest/cubes.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

using namespace Vaskel;

constexpr int kLongestHurriedPause = 12;
constexpr int kLongestPause = 150;
constexpr int kCubesTried = 12;

class Monkey : public Object {
 public:
  // Each run goes its own way, and all of them follow from the playtest's seed.
  explicit Monkey(Playtest& playtest)
      : _playtest(playtest), _referee(playtest), _player(playtest), _random(playtest.Seed() + Time::Frame()) {
    playtest.AfterFrame.Subscribe(this, [this] { ++_frame; });
  }

  void Run(int frames) {
    while (_frame < frames) {
      (this->*ChooseAntic())();
      if (_playtest.IsRunning()) _playtest.RunFrames(_random.Range(0, kLongestHurriedPause));
      if (!_playtest.IsRunning()) _playtest.Launch();
    }
  }

 private:
  using Antic = void (Monkey::*)();

  Antic ChooseAntic() {
    struct Chance {
      int Percent;
      Antic What;
    };
    // Sensible moves are the most, or it would never see the end of a stage.
    static constexpr auto kChances = std::to_array<Chance>({{62, &Monkey::PlaySensibly},
                                                            {6, &Monkey::TapCube},
                                                            {6, &Monkey::TapAnywhere},
                                                            {10, &Monkey::PressButton},
                                                            {7, &Monkey::Drag},
                                                            {3, &Monkey::Back},
                                                            {1, &Monkey::JumpClock},
                                                            {5, &Monkey::Pause}});
    int draw = _random.Range(0, 100);
    for (const Chance& chance : kChances) {
      if ((draw -= chance.Percent) < 0) return chance.What;
    }
    return &Monkey::Pause;
  }

  void PlaySensibly() {
    if (StagePlayer::CanAct()) _player.Act();
  }

  void TapCube() {
    const CubeList cubes = Get<ShapeDisplayer>().GetCubesList();
    for (int tries = 0; tries < kCubesTried && !cubes.empty(); ++tries) {
      if (const std::optional<Vec2> point = FindTapPoint(*_random.Pick(cubes))) return _playtest.Tap(*point);
    }
  }

  void TapAnywhere() { _playtest.Tap(AnyPoint()); }

  void PressButton() {
    const std::vector<SeenButton> buttons = ReachableButtons();
    if (!buttons.empty()) _playtest.Tap(_random.Pick(buttons).Position);
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _playtest.Drag(from, to, Seconds(_random.Range(0.03f, 0.6f)));
  }

  void Back() { _playtest.Back(); }

  // Mostly forwards, from minutes to weeks.
  void JumpClock() {
    static constexpr auto kJumps =
        std::to_array<std::chrono::minutes>({5min, 31min, 3h, 25h, 8 * 24h, 35 * 24h, -20min, -30h});
    _playtest.Platform().Clock.Set(Time::Now() + _random.Pick(kJumps));
  }

  void Pause() { _playtest.RunFrames(_random.Range(1, kLongestPause)); }

  Vec2 AnyPoint() {
    const float x = _random.Value();
    const float y = _random.Value();
    return Vec2(x, y) * Vec2(Screen::Size());
  }

  Playtest& _playtest;
  Referee _referee;
  StagePlayer _player;
  RandomStream _random;
  int _frame = 0;
};

}  // namespace

void RunMonkey(Playtest& playtest, int frames) {
  playtest.RequireRunning();
  Monkey(playtest).Run(frames);
}

}  // namespace pluck
