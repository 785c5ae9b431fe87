#include "economy/effects/power_ups/power_up_shuffle.h"

#include <algorithm>
#include <array>

#include "board/cube/cube_element.h"
#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_analyzer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/tools/sorting.h"
#include "economy/effects/cubes_set.h"
#include "economy/effects/effect_visuals.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

// From the front, one cell in so many goes to the trio until it is whole.
constexpr int kPreMatchOdds = 3;

// A cube waits for up to one beat, flies out, and flies in to its new cell. These are in beats.
constexpr Seconds kBeat = 0.3s;
constexpr float kQuickestOut = 1.2f, kSlowestOut = 2;
constexpr float kQuickestIn = 0.7f, kSlowestIn = 1.2f;
// As a share of its distance from the shape's middle.
constexpr float kLeastBurst = 1.1f, kMostBurst = 1.4f;

struct Move {
  Handle<CubeElement> Cube;
  Vec3Int From, To;
  // At its new cell.
  int OpenFaces;
};

const ShapeDisplayerConfiguration& Config() {
  return *Get<GameConfiguration>().ShapeDisplayerConfig;
}

std::array<ObstacleBehaviour*, 3> Obstacles() {
  return {Config().StickyBehaviourConfig.get(), Config().IceObstacleConfig.get(),
          Config().ChainObstacleConfig.get()};
}

void LiftObstacles(const CubeList& cubes) {
  for (ObstacleBehaviour* obstacle : Obstacles()) {
    obstacle->InitCachePositions();
    for (CubeElement* cube : cubes) obstacle->TryCachePosition(*cube, *obstacle);
  }
}

// `cubes` are in the order in which their cells are filled.
std::vector<Move> Deal(const CubeList& cubes) {
  std::vector<Move> moves;
  CubeList remaining = cubes, preMatch;
  for (const CubeElement* occupant : cubes) {
    const bool forTrio =
        std::ssize(preMatch) < SlotRules::kMatchLength && Random().Range(0, kPreMatchOdds) == 0;
    CubeElement* cube = forTrio ? PowerUpShuffleSO::GetRandomCubeForPreMatch(preMatch, remaining) : nullptr;
    if (!cube) cube = Random().Pick(remaining);
    std::erase(remaining, cube);
    moves.push_back({cube, cube->Coords(), occupant->Coords(), occupant->OpenFaces});
  }
  return moves;
}

Tween Fly(const Move& move, const ShapeDisplayer& board) {
  RandomStream& random = CosmeticRandom();
  Node& node = move.Cube->Tr();
  const Seconds wait = kBeat * random.Value();
  const Seconds out = kBeat * random.Range(kQuickestOut, kSlowestOut);
  const Vec3 furthest = board.GetLocalPosition(move.From) * random.Range(kLeastBurst, kMostBurst);
  const Seconds in = kBeat * random.Range(kQuickestIn, kSlowestIn);
  return move.Cube->BeginMotion()
      .AppendInterval(wait)
      .Append(TweenLocalMove(node, furthest, out).SetEase(Ease::OutBack))
      .Append(TweenLocalMove(node, board.GetLocalPosition(move.To), in).SetEase(Config().CubeFlyEase));
}

void SetInteractive(const std::vector<Move>& moves, bool isOn) {
  for (const Move& move : moves) {
    if (move.Cube) move.Cube->SetInteractive(isOn);
  }
}

// No cube is interactive until the obstacles are back, so that lightning can't pick one that is to be held.
Task<> Explode(const Object& /*attempt*/, std::vector<Move> moves) {
  auto& board = Get<ShapeDisplayer>();
  const TapGate::Hold noTaps = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
  SetInteractive(moves, false);
  EffectVisuals::Show(EffectVisuals::ShuffleBurst(), board.Holder().Position());
  std::vector<Task<>> flights;
  for (const Move& move : moves) flights.push_back(Fly(move, board).Finished());
  co_await WhenAll(std::move(flights));

  const bool isSameBoard = moves.front().Cube.Get() != nullptr;
  if (!isSameBoard) co_return;
  SetInteractive(moves, true);
  for (ObstacleBehaviour* obstacle : Obstacles()) obstacle->ReactivateCached();
  // They may have come down on a cube of every trio that is left.
  Get<Tray>().CheckGameHasSolution();
}

}  // namespace

CubeElement* PowerUpShuffleSO::GetRandomCubeForPreMatch(CubeList& preMatch, const CubeList& remaining) {
  std::vector<CubesSet> sets = CubesSet::Group(remaining);
  if (preMatch.empty()) {
    std::erase_if(sets, [](const CubesSet& set) { return !set.HasTrio(); });
    return sets.empty() ? nullptr : preMatch.emplace_back(Random().Pick(Random().Pick(sets).Cubes));
  }
  const auto set = std::ranges::find(sets, CubeSetKey::Of(*preMatch.front()), &CubesSet::Key);
  return set == sets.end() ? nullptr : preMatch.emplace_back(set->Cubes.front());
}

bool PowerUpShuffleSO::Execute(Node* fromItem, bool free) {
  auto& board = Get<ShapeDisplayer>();
  CubeList cubes = board.GetCubesList();
  if (cubes.empty() || !Get<ShapeInputHandler>().AllowCubeInteraction) return false;
  GameEffectSO::Execute(fromItem, free);

  LiftObstacles(cubes);
  StableSortBy(cubes, [&](const CubeElement* cube) { return board.GetWorldPosition(cube->Coords()).z; });
  std::vector<Move> moves = Deal(cubes);
  for (const Move& move : moves) {
    move.Cube->Place(move.To);
    move.Cube->OpenFaces = move.OpenFaces;
    board.SetCell(move.To, move.Cube);
  }
  ShapeAnalyzer::DoSurfaceTest(board.CubesArray());

  Explode(Get<LevelInPlay>().Attempt(), std::move(moves));
  PlayEffectSound();
  return true;
}

}  // namespace Vaskel
