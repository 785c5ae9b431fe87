#include "playtest/bot/tactics.h"

#include <algorithm>
#include <limits>

#include "board/tray/slot_rules.h"
#include "core/tools/sorting.h"

namespace pluck {
namespace {

using Vaskel::CubeSetKey;
using Vaskel::SlotRules::kMatchLength;

// Costs are in taps.
constexpr float kTurnCost = 1.5f;
constexpr float kSlotCost = 2.5f;
constexpr float kLosingCost = 1000;
constexpr float kChainBonus = 0.8f;
constexpr float kUncoverBonus = 0.15f;
// When digging, for each other cube of the kind that is in the tray, free on the board, or held by an
// obstacle.
constexpr float kTrayMateBonus = 5;
constexpr float kFreeMateBonus = 3;
constexpr float kHeldMateBonus = 1.5f;

// The tray as it would be after some taps.
class TrayForecast {
 public:
  explicit TrayForecast(const Knowledge& known) : _kinds(known.Tray), _slots(known.Slots) {}

  int Count(CubeSetKey kind) const { return static_cast<int>(std::ranges::count(_kinds, kind)); }
  int Occupied() const { return static_cast<int>(_kinds.size()); }
  bool IsLost() const { return _refused || Occupied() >= _slots; }

  void Take(const KnownCube& cube) {
    if (!cube.GluedTo) return Add(cube.Kind);
    // Of a pair, the cube that has a mate in the tray goes first.
    const bool partnerFirst = Count(cube.Kind) == 0;
    Add(partnerFirst ? *cube.GluedTo : cube.Kind);
    Add(partnerFirst ? cube.Kind : *cube.GluedTo);
  }

 private:
  void Add(CubeSetKey kind) {
    _refused = _refused || Occupied() >= _slots;
    _kinds.push_back(kind);
    if (Count(kind) == kMatchLength) std::erase(_kinds, kind);
  }

  std::vector<CubeSetKey> _kinds;
  int _slots;
  bool _refused = false;
};

bool IsFree(const KnownCube& cube) {
  return cube.ChainTier == 0 && cube.IceTier == 0;
}

// What taking the cube does for the rest of the board, less the trouble of getting at it.
class Appraiser {
 public:
  explicit Appraiser(const Knowledge& known) {
    for (const KnownCube& cube : known.Cubes) {
      if (cube.ChainTier > 0) _chains.push_back(cube.Cell);
    }
  }

  float Cost(const KnownCube& cube) const {
    const auto chainsBroken = std::ranges::count_if(_chains, [&](Vec3Int chain) {
      const Vec3Int apart = glm::abs(chain - cube.Cell);
      return apart.x + apart.y + apart.z == 1;
    });
    return 1 + (cube.InSight ? 0 : kTurnCost) - kChainBonus * static_cast<float>(chainsBroken) -
           kUncoverBonus * static_cast<float>(cube.Covers);
  }

 private:
  std::vector<Vec3Int> _chains;
};

struct Plan {
  const KnownCube* First = nullptr;
  float Cost = std::numeric_limits<float>::max();
};

// Takes the cheapest of `cubes`, which are of one kind, until that kind matches.
std::optional<Plan> PlanTrio(const Knowledge& known, const Appraiser& appraiser,
                             std::vector<const KnownCube*> cubes) {
  const CubeSetKey kind = cubes.front()->Kind;
  const auto drawback = [&](const KnownCube* cube) {
    const bool bringsAnother = cube->GluedTo && *cube->GluedTo != kind;
    return appraiser.Cost(*cube) + (bringsAnother ? kSlotCost : 0) +
           kTurnCost * static_cast<float>(cube->IceTier);
  };
  Vaskel::StableSortBy(cubes, drawback);

  TrayForecast tray(known);
  Plan plan{.Cost = 0};
  int needed = kMatchLength - tray.Count(kind);
  for (int taps = 0; needed > 0; ++taps) {
    // Each tap melts a tier, so thin ice will be gone by the time its turn comes.
    const auto next = std::ranges::find_if(cubes, [&](const KnownCube* c) { return c->IceTier <= taps; });
    if (next == cubes.end()) return std::nullopt;
    const KnownCube& cube = **next;
    tray.Take(cube);
    if (tray.IsLost()) return std::nullopt;

    if (!plan.First) plan.First = &cube;
    plan.Cost += appraiser.Cost(cube);
    needed -= cube.GluedTo == kind ? 2 : 1;
    std::erase_if(cubes, [&](const KnownCube* c) {
      return c == &cube || (cube.GluedTo && c->Cell == cube.PartnerCell);
    });
  }
  plan.Cost += kSlotCost * static_cast<float>(tray.Occupied());
  return plan;
}

float MateBonus(const Knowledge& known, CubeSetKey kind, Vec3Int cell) {
  float onBoard = 0;
  for (const KnownCube& other : known.Cubes) {
    if (other.Kind == kind && other.Cell != cell) onBoard += IsFree(other) ? kFreeMateBonus : kHeldMateBonus;
  }
  return std::min(onBoard, kFreeMateBonus + kHeldMateBonus) +
         kTrayMateBonus * static_cast<float>(std::ranges::count(known.Tray, kind));
}

}  // namespace

const KnownCube* ChooseTowardsMatch(const Knowledge& known) {
  std::vector<std::vector<const KnownCube*>> byKind;
  for (const KnownCube& cube : known.Cubes) {
    if (cube.ChainTier > 0) continue;
    auto group = std::ranges::find(byKind, cube.Kind, [](const auto& cubes) { return cubes.front()->Kind; });
    (group == byKind.end() ? byKind.emplace_back() : *group).push_back(&cube);
  }

  const Appraiser appraiser(known);
  Plan best;
  for (auto& cubes : byKind) {
    const std::optional<Plan> plan = PlanTrio(known, appraiser, std::move(cubes));
    if (plan && plan->Cost < best.Cost) best = *plan;
  }
  return best.First;
}

const KnownCube* ChooseToDig(const Knowledge& known) {
  const Appraiser appraiser(known);
  Plan best;
  for (const KnownCube& cube : known.Cubes) {
    if (!IsFree(cube)) continue;
    TrayForecast tray(known);
    tray.Take(cube);
    float cost = appraiser.Cost(cube) + (tray.IsLost() ? kLosingCost : 0);
    cost += 2 * kSlotCost * static_cast<float>(tray.Occupied()) - MateBonus(known, cube.Kind, cube.Cell);
    if (cube.GluedTo) cost -= MateBonus(known, *cube.GluedTo, cube.PartnerCell);
    if (cost < best.Cost) best = {&cube, cost};
  }
  return best.First;
}

}  // namespace pluck
