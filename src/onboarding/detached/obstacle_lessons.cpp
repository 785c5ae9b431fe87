/*
 * Explains an obstacle with a tooltip that stays on a cube carrying it. ActivateLater shows the
 * hint and then listens for a touch on the board, while Update hides and restores the hint as such
 * cubes vanish and return. The hint asks TooltipTarget for its position, which follows one cube
 * through a turn and otherwise chooses afresh with FindObstacleCube. The hint's button leads to
 * DoHintStage, which lights neighbours instead. The ice and sticky lessons replace only the text,
 * the obstacle and the stage test.
 */
#include "onboarding/detached/obstacle_lessons.h"

#include <algorithm>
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
  // The same object can run again on a later stage, so the flags of the last run are cleared.
  _tooltipDue = _tooltipShown = false;
  // Registered before the delay, so a stage that starts during it also abandons the lesson.
  Listen(GameActionsFlags::NewStageStarted(), [this] { Abandon(); });
  co_await Delay(kPromptDelay);
  // There was no room for the obstacle. A later stage starts the lesson afresh.
  if (!HasObstacleCube()) co_return;
  // Until this is set, Update leaves the hint alone, and so can't show it before the delay is
  // over.
  _tooltipDue = true;
  ShowTooltip();
  co_await Delay(kDeafTime);
  // A touch that began over the interface is ignored. Otherwise pressing the hint's own button
  // would complete the lesson before the neighbours could be lit.
  Listen(Input::Current().OnFingerDown, [this](const Finger& finger) {
    if (!finger.StartedOverGui) Complete();
  });
}

void OnboardingStep16_1LearnChain::Update(Seconds /*dt*/) {
  // Acts only when the board and the hint disagree: shown without an obstacle, it is hidden;
  // hidden with one, it is shown.
  if (!_tooltipDue || HasObstacleCube() == _tooltipShown) return;
  if (_tooltipShown) {
    HideOverlay();
    _tooltipShown = false;
  } else {
    ShowTooltip();
  }
}

void OnboardingStep16_1LearnChain::ShowTooltip() {
  // Without a remembered view or rays, the first request for a position has to choose a cube
  // afresh.
  _chosenFor.reset();
  _rays.reset();
  _tooltipShown = true;
  ShowHint({.Text = TooltipMessage(),
            .At = [this] { return TooltipTarget(); },
            .ShowPointer = true,
            .Type = TooltipType::InstructionsUnder,
            .ButtonDismiss = [this] { DoHintStage(); }});
}

OnboardingStep16_1LearnChain::Found OnboardingStep16_1LearnChain::FindObstacleCube(
    const CubeRays& rays) const {
  const auto& board = Get<ShapeDisplayer>();
  Found frontmost;
  float frontDepth = 0;
  for (const Handle<CubeElement>& handle : board.CubesArray()) {
    CubeElement* cube = handle.Get();
    if (!HasObstacle(cube)) continue;
    // Gathered over every cube with the obstacle, not just the chosen one, so the loop can't stop
    // early.
    frontmost.AllTakeTaps = frontmost.AllTakeTaps && cube->IsInteractible();
    std::optional<TapPoint> tap = TapPoint::On(*cube, rays);
    const float depth = RestingDepth(*cube);
    // Pairs compare their first part first, and false sorts before true. A cube with a tap point
    // at depth 9 thus beats one without at depth 2, and depth decides only between cubes that are
    // alike in this.
    if (!frontmost.Cube || std::pair(!tap, depth) < std::pair(!frontmost.Tap, frontDepth)) {
      frontmost.Cube = cube;
      frontmost.Tap = tap;
      frontDepth = depth;
    }
  }
  return frontmost;
}

bool OnboardingStep16_1LearnChain::HasObstacle(const CubeElement* cube) const {
  // Compares addresses, so Obstacle() has to return the very object that the cubes' obstacle info
  // refers to.
  return cube && cube->ObstacleInfo->Obstacle() == &Obstacle();
}

bool OnboardingStep16_1LearnChain::FollowedKeepsItsObstacle() const {
  // HasObstacle rejects an empty handle, so _followed is dereferenced only when it has a cube.
  return HasObstacle(_followed.Get()) && Get<ShapeDisplayer>().CubeAt(_followed->Coords()) == _followed.Get();
}

// Cheap while the followed cube keeps its obstacle, which is every frame but those that change it.
bool OnboardingStep16_1LearnChain::HasObstacleCube() const {
  return FollowedKeepsItsObstacle() ||
         std::ranges::any_of(Get<ShapeDisplayer>().CubesArray(),
                             [this](const Handle<CubeElement>& cube) { return HasObstacle(cube.Get()); });
}

// Tries three answers, from cheap to costly: the last position if the view is unchanged, the
// followed cube's new position during a turn, and finally a new choice with new rays.
std::optional<Vec3> OnboardingStep16_1LearnChain::TooltipTarget() {
  const auto& board = Get<ShapeDisplayer>();
  const Node& eye = Get<CameraHandler>().GetCamera().GetNode();
  const BoardView now = BoardView::Now();
  // Once more in the frame of a turn, for the same view.
  const bool askedAgain = _turnedInFrame == Time::Frame() && _seen == now;
  // The view of the frame before, however often this is asked in a frame.
  if (Time::Frame() != _seenInFrame) {
    // Only the first call in a frame shifts the views. If a second call did too, _seenBefore would
    // equal the present view and a turn in progress would look like rest.
    _seenBefore = _seen;
    _seenInFrame = Time::Frame();
  }
  // Set after askedAgain has been worked out, which compares the previous value with the present
  // view.
  _seen = now;
  if ((_chosenFor == now || askedAgain) && StillFollows()) return _followedAt;

  const auto onCanvas = [](Vec3 world) { return Get<TooltipManager>().WorldToCanvasPoint(world); };
  // Following a turn leaves _chosenFor at the view of the choice. In the first frame at rest the
  // view then differs from it without counting as a turn, which brings about a new choice, unless
  // the board is back where it began.
  const auto turnedTo = [&](Vec3 world) {
    _turnedInFrame = Time::Frame();
    return _followedAt = onCanvas(world);
  };
  // While the shape turns, the hint keeps to its cube for as long as a tap reaches it, or, if none did, for
  // as long as it is in sight. The rays of the choice serve the whole turn.
  const bool turning = _chosenFor && now.Revision == _chosenFor->Revision &&
                       now.Screen == _chosenFor->Screen &&
                       (now.Board != _seenBefore.Board || now.Camera != _seenBefore.Camera);
  if (turning && StillFollows()) {
    // If the rays can't follow the board, or no longer reach the cube, control falls through to
    // the new choice.
    if (_followedInSight) {
      if (_rays && _rays->FollowBoard()) {
        if (const std::optional<TapPoint> tap = TapPoint::On(*_followed, *_rays)) return turnedTo(tap->World);
      }
    } else if (!_followedSeen || board.IsInSight(_followed->Coords(), eye.Position())) {
      // No tap reached the cube when it was chosen, so its middle serves. If it wasn't in sight
      // even then, sight isn't demanded now.
      return turnedTo(board.GetWorldPosition(_followed->Coords()));
    }
  }
  // No frame was followed, so askedAgain can't hold on the strength of an earlier turn.
  _turnedInFrame = -1;

  const CubeRays& rays = _rays.emplace(board);
  const Found found = FindObstacleCube(rays);
  _followed = found.Cube;
  _followedInSight = found.Tap.has_value();
  _followedSeen = _followed && board.IsInSight(_followed->Coords(), eye.Position());
  // Stays empty when no cube has the obstacle.
  _followedAt = std::nullopt;
  if (found.Cube)
    _followedAt = onCanvas(found.Tap ? found.Tap->World : board.GetWorldPosition(found.Cube->Coords()));
  // Cubes on their way, or briefly closed to taps, can alter the choice while the view stays
  // equal. Leaving this empty makes the next call in a later frame choose again.
  _chosenFor = rays.AllRest() && found.AllTakeTaps ? std::optional(now) : std::nullopt;
  return _followedAt;
}

bool OnboardingStep16_1LearnChain::StillFollows() const {
  // Taking taps is demanded only of a cube that had a tap point when chosen; one shown by its
  // middle may be followed without.
  return FollowedKeepsItsObstacle() && (!_followedInSight || _followed->IsInteractible());
}

void OnboardingStep16_1LearnChain::DoHintStage() {
  // Chosen with fresh rays for the moment of the press, as those in _rays may belong to an earlier
  // choice.
  const CubeElement* cube = FindObstacleCube(CubeRays(Get<ShapeDisplayer>())).Cube;
  // Keeps Update from bringing the hint back after the button was pressed.
  _tooltipDue = false;
  HideOverlay();
  if (!cube) return;
  CubeList free;
  const auto gather = [&free](CubeElement& neighbour) {
    // A neighbour counts as free if it has no obstacle or if its obstacle is disabled.
    if (neighbour.ObstacleInfo->IsDisabled() || !neighbour.ObstacleInfo->Obstacle())
      free.push_back(&neighbour);
  };
  ShapeDisplayer::IterateNeighbours(cube->Coords(), gather, true);
  StableSortBy(free, [](const CubeElement* neighbour) { return RestingDepth(*neighbour); });
  // Of five free neighbours, the three nearest the front are taken; with fewer than three, all
  // are.
  for (CubeElement* neighbour : free | std::views::take(kMostLitNeighbours)) {
    if (neighbour->IsInteractible()) neighbour->SwitchHighlight(true);
    // Remembered even if not lit. GiveBack switches the highlight off for all of them alike.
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

// Either of the two chain counts is enough; the ice and sticky lessons test a single field each.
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
