/*
 * Finds board cubes that complete a match and sends them to the tray. FindMatch tries free cubes
 * for a kind waiting in the tray, then a whole trio from the board, and last the cubes glued in
 * pairs. Execute marks the cubes of the match, unglues those that need it and starts Collect, a
 * coroutine that moves the board's cubes with short waits. Without a match no use is spent.
 */
#include "economy/effects/power_ups/power_up_magnet.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/presentation_area.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/tools/sorting.h"
#include "economy/effects/cubes_set.h"
#include "economy/effects/effect_visuals.h"

namespace Vaskel {
namespace {

using Match = PowerUpMagnetSO::Match;
using SlotRules::kMatchLength;

// Before and after each cube, and once more at the end.
constexpr Seconds kBeat = 50ms;
// Among sets that are too small, one more cube outweighs any number of visible ones.
constexpr int kWeightOfCube = 10;

CubeList MostVisible(CubeList cubes, int amount) {
  const Vec3 origin = Get<ShapeDisplayer>().CachedStartLocalPosition;
  // The farthest from the origin get the lowest keys, and an open face adds just 1: a covered cube
  // at squared distance 4 goes before an open one at 2. The list needs at least `amount` cubes, or
  // the resize would add null pointers.
  StableSortBy(cubes, [origin](const CubeElement* cube) {
    const Vec3 away = Vec3(cube->Coords()) - origin;
    return -((CubesSet::ShowsAFace(*cube) ? 1.0f : 0.0f) + glm::dot(away, away));
  });
  cubes.resize(amount);
  return cubes;
}

// The most numerous first.
std::vector<CubesSet> GroupTrayCubes() {
  CubeList cubes;
  for (const Handle<CubeElement>& cube : Get<Tray>().GetCubes()) cubes.push_back(cube.Get());
  std::vector<CubesSet> sets = CubesSet::Group(cubes);
  StableSortBy(sets, [](const CubesSet& set) { return -set.Size(); });
  return sets;
}

// Each pair gives one cube at most.
std::optional<Match> CompleteFromPairs(Match match, CubeSetKey kind) {
  for (CubeElement* source : Get<ShapeDisplayer>().GetCubesList()) {
    // Pairs are entered from their source cube alone, so none is counted twice. If both cubes are
    // of the kind, the source is taken.
    const ObstacleInfoSticky* pair = ObstacleInfoSticky::Of(*source);
    if (!pair || !pair->IsSourceCube || !pair->IsWholeOnBoard() || !source->IsAvailable()) continue;
    CubeElement* cube = CubeSetKey::Of(*source) == kind ? source : pair->NeighbourCube.Get();
    if (CubeSetKey::Of(*cube) != kind) continue;
    match.NeededCubes.push_back(cube);
    if (std::ssize(match.NeededCubes) + std::ssize(match.TrayCubes) == kMatchLength) return match;
  }
  return std::nullopt;
}

void Unglue(CubeElement& cube) {
  // Read first, because the info that names the partner is replaced below.
  CubeElement& partner = *ObstacleInfoSticky::Of(cube)->NeighbourCube;
  cube.ObstacleInfo->RevertCombine(true);
  cube.ObstacleInfo = std::make_shared<ObstacleInfo>();
  partner.ObstacleInfo = std::make_shared<ObstacleInfo>();
}

Task<> Collect(const Object& /*attempt*/, std::vector<Handle<CubeElement>> cubes) {
  PresentationArea& area = Get<Tray>().GetPresentationArea();
  area.PrepareFor(static_cast<int>(cubes.size()));
  EffectVisuals::Show(EffectVisuals::MagnetPulls(), area.GetNode().Position());
  const TapGate::Hold noTaps = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
  // Two cubes take 2 * 2 + 1 = 5 beats, or 250 ms.
  for (const Handle<CubeElement>& cube : cubes) {
    co_await Delay(kBeat);
    if (!cube) co_return;
    EffectVisuals::Show(EffectVisuals::CubeLifted(), cube->Tr().Position());
    Get<ShapeDisplayer>().TryCollectCube(cube, TrayCollectBehaviour::Magnet);
    co_await Delay(kBeat);
  }
  co_await Delay(kBeat);
}

}  // namespace

std::optional<Match> PowerUpMagnetSO::FindMatch() {
  if (Get<Tray>().IsFull() || !Get<ShapeInputHandler>().AllowCubeInteraction) return std::nullopt;
  const std::vector<CubesSet> onBoard = CubesSet::GroupFreeCubes();
  const std::vector<CubesSet> inTray = GroupTrayCubes();

  // The fullest kinds come first, so one that lacks a single cube is tried before one that lacks
  // two.
  for (const CubesSet& waiting : inTray) {
    const int needed = kMatchLength - waiting.Size();
    const auto set = std::ranges::find(onBoard, waiting.Key, &CubesSet::Key);
    if (set != onBoard.end() && set->Size() >= needed)
      return Match{MostVisible(set->Cubes, needed), waiting.Cubes};
  }

  // A set without a trio counts as -1, below a trio with no visible cube, which counts as 0. So if
  // the winner has no trio, none has.
  const auto trio = std::ranges::max_element(
      onBoard, {}, [](const CubesSet& set) { return set.HasTrio() ? set.VisiblesAmount : -1; });
  if (trio != onBoard.end() && trio->HasTrio()) return Match{MostVisible(trio->Cubes, kMatchLength)};

  // With cubes in the tray, only the most numerous kind is tried with pairs; the board's largest
  // set has its turn when the tray is empty.
  if (!inTray.empty()) return CompleteFromPairs({.TrayCubes = inTray.front().Cubes}, inTray.front().Key);
  if (onBoard.empty()) return std::nullopt;
  // No set here has a trio. Two hidden cubes score 20 and beat a single visible one with 11.
  const auto largest = std::ranges::max_element(
      onBoard, {}, [](const CubesSet& set) { return set.VisiblesAmount + kWeightOfCube * set.Size(); });
  return CompleteFromPairs({.NeededCubes = largest->Cubes}, largest->Key);
}

bool PowerUpMagnetSO::Execute(Node* fromItem, bool free) {
  const std::optional<Match> match = FindMatch();
  if (!match) return false;

  for (CubeElement* cube : match->TrayCubes) cube->SetToDie = true;
  for (CubeElement* cube : match->NeededCubes) {
    if (cube->IsGlued()) Unglue(*cube);
    // Marked before Collect starts, so that GroupFreeCubes leaves these cubes out while they wait
    // for their turn.
    cube->SetToDie = true;
  }
  Collect(Get<LevelInPlay>().Attempt(), {match->NeededCubes.begin(), match->NeededCubes.end()});
  PlayEffectSound();
  return GameEffectSO::Execute(fromItem, free);
}

}  // namespace Vaskel
