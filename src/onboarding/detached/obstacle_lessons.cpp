#include "onboarding/detached/obstacle_lessons.h"

#include <ranges>
#include <utility>

#include "board/cube/cube_element.h"
#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/camera_handler.h"
#include "board/shape/cube_rays.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/shape/tap_point.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_service_locator.h"
#include "core/tools/sorting.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kPromptDelay = 500ms;
// A touch that was already on its way doesn't end the lesson.
constexpr Seconds kDeafTime = 200ms;
constexpr int kMostLitNeighbours = 3;

const ShapeDisplayerConfiguration& BoardConfig() {
  return *Get<GameConfiguration>().ShapeDisplayerConfig;
}

}  // namespace

bool OnboardingStep16_1LearnChain::CanStart() const {
  return IsPlaying() && IsIn(GameModeLayer::Get().GetCurrentLevelData().Stage());
}

Task<> OnboardingStep16_1LearnChain::ActivateLater() {
  KeepToThisAttempt();
  Listen(GameActionsFlags::NewStageStarted(), [this] { Abandon(); });
  co_await Delay(kPromptDelay);
  // There was no room for the obstacle. A later stage starts the lesson afresh.
  if (!FindObstacleCube(CubeRays(Get<ShapeDisplayer>()))) co_return;
  _chosenFor.reset();

  ShowHint({.Text = TooltipMessage(),
            .At = [this] { return TooltipTarget(); },
            .ShowPointer = true,
            .Type = TooltipType::InstructionsUnder,
            .ButtonDismiss = [this] { DoHintStage(); }});
  co_await Delay(kDeafTime);
  Listen(Input::Current().OnFingerDown, [this](const Finger& finger) {
    if (!finger.StartedOverGui) Complete();
  });
}

CubeElement* OnboardingStep16_1LearnChain::FindObstacleCube(const CubeRays& rays) const {
  const auto& board = Get<ShapeDisplayer>();
  const auto rank = [&rays](const CubeElement& cube) {
    return std::pair(!TapPoint::On(cube, rays), RestingDepth(cube));
  };
  const ObstacleBehaviour& obstacle = Obstacle();
  CubeElement* frontmost = nullptr;
  std::pair<bool, float> best;
  for (const Handle<CubeElement>& handle : board.CubesArray()) {
    CubeElement* cube = handle.Get();
    if (!cube || cube->ObstacleInfo->Obstacle() != &obstacle) continue;
    if (const auto ranked = rank(*cube); !frontmost || ranked < best) {
      frontmost = cube;
      best = ranked;
    }
  }
  return frontmost;
}

std::optional<Vec3> OnboardingStep16_1LearnChain::TooltipTarget() {
  const auto& board = Get<ShapeDisplayer>();
  const Node& eye = Get<CameraHandler>().GetCamera().GetNode();
  const View now{.Board = board.Holder().WorldMatrix(),
                 .Camera = eye.WorldMatrix(),
                 .Screen = Screen::Size(),
                 .Revision = board.Revision()};
  // The view of the frame before, however often this is asked in a frame.
  if (Time::Frame() != _seenInFrame) {
    _seenBefore = _seen;
    _seenInFrame = Time::Frame();
  }
  _seen = now;
  if (_chosenFor == now && StillFollows()) return _followedAt;

  // While the shape turns, the hint keeps to its cube for as long as that is in sight.
  const bool turning = _chosenFor && now.Revision == _chosenFor->Revision &&
                       now.Screen == _chosenFor->Screen &&
                       (now.Board != _seenBefore.Board || now.Camera != _seenBefore.Camera);
  if (turning && StillFollows() && (!_followedSeen || board.IsInSight(_followed->Coords(), eye.Position()))) {
    _followedAt = Get<TooltipManager>().WorldToCanvasPoint(board.GetWorldPosition(_followed->Coords()));
    return _followedAt;
  }

  const CubeRays rays(board);
  _followed = FindObstacleCube(rays);
  _followedInSight = _followed && TapPoint::On(*_followed, rays);
  _followedSeen = _followed && board.IsInSight(_followed->Coords(), eye.Position());
  _followedAt = _followed ? std::optional(Get<TooltipManager>().WorldToCanvasPoint(
                                board.GetWorldPosition(_followed->Coords())))
                          : std::nullopt;
  _chosenFor = rays.AllRest() ? std::optional(now) : std::nullopt;
  return _followedAt;
}

bool OnboardingStep16_1LearnChain::StillFollows() const {
  return _followed && Get<ShapeDisplayer>().CubeAt(_followed->Coords()) == _followed.Get() &&
         _followed->ObstacleInfo->Obstacle() == &Obstacle() &&
         (!_followedInSight || _followed->IsInteractible());
}

void OnboardingStep16_1LearnChain::DoHintStage() {
  const CubeElement* cube = FindObstacleCube(CubeRays(Get<ShapeDisplayer>()));
  HideOverlay();
  if (!cube) return;
  CubeList free;
  const auto gather = [&free](CubeElement& neighbour) {
    if (neighbour.ObstacleInfo->IsDisabled() || !neighbour.ObstacleInfo->Obstacle())
      free.push_back(&neighbour);
  };
  ShapeDisplayer::IterateNeighbours(cube->Coords(), gather, true);
  StableSortBy(free, [](const CubeElement* neighbour) { return RestingDepth(*neighbour); });
  for (CubeElement* neighbour : free | std::views::take(kMostLitNeighbours)) {
    if (neighbour->IsInteractible()) neighbour->SwitchHighlight(true);
    _neighbourCubes.emplace_back(neighbour);
  }
}

void OnboardingStep16_1LearnChain::GiveBack() {
  for (const Handle<CubeElement>& cube : std::exchange(_neighbourCubes, {})) {
    if (cube) cube->SwitchHighlight(false);
  }
}

const std::string& OnboardingStep16_1LearnChain::TooltipMessage() const {
  return ScriptLocalization::Tutorial::chain_instructions();
}

const ObstacleBehaviour& OnboardingStep16_1LearnChain::Obstacle() const {
  return *BoardConfig().ChainObstacleConfig;
}

bool OnboardingStep16_1LearnChain::IsIn(const LevelStageConfiguration& stage) const {
  return stage.ChainX1 != 0 || stage.ChainX2 != 0;
}

const std::string& OnboardingStep59Plus_1LearnIce::TooltipMessage() const {
  return ScriptLocalization::Tutorial::ice_instructions();
}

const ObstacleBehaviour& OnboardingStep59Plus_1LearnIce::Obstacle() const {
  return *BoardConfig().IceObstacleConfig;
}

bool OnboardingStep59Plus_1LearnIce::IsIn(const LevelStageConfiguration& stage) const {
  return stage.Ice != 0;
}

const std::string& OnboardingStep33_1LearnSticky::TooltipMessage() const {
  return ScriptLocalization::Tutorial::sticky_instructions();
}

const ObstacleBehaviour& OnboardingStep33_1LearnSticky::Obstacle() const {
  return *BoardConfig().StickyBehaviourConfig;
}

bool OnboardingStep33_1LearnSticky::IsIn(const LevelStageConfiguration& stage) const {
  return stage.StickyPairs != 0;
}

}  // namespace Vaskel
