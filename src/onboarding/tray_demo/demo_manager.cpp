/*
 * Plays the tray demonstration as one endless sequence that starts when the component is enabled
 * and is killed when it is disabled. Each loop first rebuilds the board and the tray in SetScene,
 * then shows the hand at the scripted cubes and passes them to the tray through Collect. Cubes are
 * named by their index in `_cubes`, which SetScene refills.
 */
#include "onboarding/tray_demo/demo_manager.h"

#include "board/cube/cube_element.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "onboarding/overlay/hand_animation_tap.h"
#include "onboarding/tray_demo/shape_displayer_demo_tray.h"
#include "onboarding/tray_demo/tray_demo.h"
#include "onboarding/tray_demo/tray_demo_config.h"

namespace VaskelExplainTrayDemo {
namespace {

constexpr Seconds kFirstPointAt = 0.1s;
constexpr Seconds kTapInterval = 1s;
// From the hand's arrival until the cube takes off.
constexpr Seconds kPressTime = 0.35s;
constexpr Seconds kHandLingers = 0.6s;
constexpr Seconds kPauseBeforeRepeat = 0.4s;

}  // namespace

void DemoManager::OnEnable() {
  _handAnimation->Hide();
  _seq.Kill();
  _seq = Sequence(*this).AppendCallback([this] { SetScene(); });
  Seconds at = kFirstPointAt;
  // With the constants above, the hand arrives at 0.1, 1.1 and 2.1 s, and the cubes take off at
  // 0.45, 1.45 and 2.45 s. The callbacks capture the index and not the cube, since SetScene makes
  // new cubes for the next loop.
  for (const std::size_t cube : TrayDemoConfig::kTappedCubes) {
    _seq.InsertCallback(at, [this, cube] { _handAnimation->ShowAt(_cubes[cube]->Tr().Position()); })
        .InsertCallback(at + kPressTime, [this, cube] { Collect(cube, false); });
    at += kTapInterval;
  }
  _seq.AppendInterval(kHandLingers)
      .AppendCallback([this] { _handAnimation->Hide(); })
      .AppendInterval(kPauseBeforeRepeat)
      .SetLoops(kLoopForever);
}

void DemoManager::OnDisable() {
  _seq.Kill();
}

void DemoManager::SetScene() {
  const TrayDemoConfig& config = *Get<GameConfiguration>().TrayDemoConfig;
  const CubeList cubes = _shapeDisplayer->Display(config);
  // A copy of the starting list, so that the script's indices keep their meaning while cubes leave
  // the board.
  _cubes.assign(cubes.begin(), cubes.end());
  _tray->Reset(config.Board, *_shapeDisplayer);
  // Cubes 3 and 9 both carry symbol 1 and go in without a flight. The taps then add symbols 3, 0
  // and 1, and the last of these completes the three.
  for (const std::size_t cube : TrayDemoConfig::kPlacedCubes) Collect(cube, true);
}

void DemoManager::Collect(std::size_t cube, bool immediate) {
  _tray->TryCollectCube(*_cubes[cube], TrayCollectBehaviour::Default, false, immediate);
}

}  // namespace VaskelExplainTrayDemo
