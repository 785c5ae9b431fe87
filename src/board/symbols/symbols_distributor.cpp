/*
 * Deals a stage's symbols to its cubes. The constructor turns the stage's counts into entries,
 * each a symbol, a skin and the number of cubes still to get it, and sorts them by symbol name.
 * The Assign methods then take one cube's worth at a time, at random or from the front, until an
 * entry runs out and is erased. Entries in the list therefore have at least one cube left, and
 * once the list is empty RefillIfEmpty adds a fresh trio.
 */
#include "board/symbols/symbols_distributor.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/symbols/trio.h"
#include "core/config/level_data.h"
#include "core/tools/sorting.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Vaskel {
namespace {

// Bounds the search on a crowded board, where no draw may be free of similar neighbours.
constexpr int kMostDraws = 11;

}  // namespace

SymbolsDistributor::SymbolsDistributor(const LevelStageConfiguration& levelStage,
                                       const SymbolsDBScriptableObject& symbolsDB,
                                       const SymbolList& mustHaveSymbols, int forLevelIndex,
                                       int forStageIndex)
    : _symbolsDB(symbolsDB), _forLevelIndex(forLevelIndex), _forStageIndex(forStageIndex) {
  BuildDistribution(levelStage, mustHaveSymbols);
  // TakeFirst deals in this order. Being stable, the sort keeps a symbol's skins in the order they
  // were drawn.
  StableSortBy(_distributionEntries, [](const DistributionEntry& entry) -> const std::string& {
    return entry.SymbolDefinition->Name;
  });
}

void SymbolsDistributor::BuildDistribution(const LevelStageConfiguration& levelStage,
                                           const SymbolList& mustHaveSymbols) {
  if (std::ssize(CurrentSymbolsPool()) < levelStage.TypesRequired()) {
    Log::Error(fmt::format("Not enough Symbols. Level {0} Stage {1} | Needed {2} Have {3}",
                           _forLevelIndex + 1, _forStageIndex, levelStage.TypesRequired(),
                           CurrentSymbolsPool().size()));
    // The list stays empty, so the deal falls back on the random trios of RefillIfEmpty.
    return;
  }
  // Groups that need most skins go first. A later group takes any unused symbol with enough skins,
  // so the other way round it could use up the few that have four.
  AddSetSkins(4, levelStage.X4Skins);
  AddSetSkins(3, levelStage.X3Skins);
  AddSetSkins(2, levelStage.X2Skins);
  AddSetBase(2, levelStage.X2Base);
  AddSetBase(3, levelStage.X3Base);
  AddSetBase(4, levelStage.X4Base);
  AddSetBase(1, levelStage.Unique());
  if (levelStage.TimeTrios > 0) {
    _distributionEntries.push_back({_symbolsDB.TimeSymbol, 0, kTrio * levelStage.TimeTrios});
  }
  // Last, because a required symbol takes the place of a group that is already in the list.
  for (const SymbolScriptableObject* symbol : mustHaveSymbols) IncludeSymbol(*symbol, mustHaveSymbols);
}

// Gives a symbol one trio in each of several skins. For three trios and a symbol with five skins,
// the shuffle may yield 3, 0, 4, 1, 2, and skins 3, 0 and 4 get three cubes each.
void SymbolsDistributor::AddSetSkins(int trios, int count) {
  if (count <= 0) return;
  if (std::ranges::any_of(CurrentSymbolsPool(),
                          [](const auto* symbol) { return symbol->SkinCount() == 0; })) {
    Log::Error("no faceSkins for element in pool");
    return;
  }
  const SymbolList candidates = UnusedSymbols(trios);
  if (std::ssize(candidates) < count) {
    Log::Error(
        fmt::format("Not enough Symbols with skins X{0}.  Level {1} Stage {2}  (Needed {3}, found {4})",
                    trios, _forLevelIndex + 1, _forStageIndex, count, candidates.size()));
    return;
  }
  for (const SymbolScriptableObject* symbol : std::span(candidates).first(count)) {
    std::vector<int> skins(static_cast<std::size_t>(SkinsInPlay(*symbol)));
    std::iota(skins.begin(), skins.end(), 0);
    Random().Shuffle(skins);
    // UnusedSymbols let through just symbols with at least this many skins in play, so the span is
    // long enough.
    for (const int skin : std::span(skins).first(trios))
      _distributionEntries.push_back({symbol, skin, kTrio});
  }
}

// Gives a symbol a single skin for all its trios: with four trios, twelve cubes look the same and
// match one another.
void SymbolsDistributor::AddSetBase(int trios, int count) {
  if (count <= 0) return;
  const SymbolList candidates = UnusedSymbols(1);
  if (std::ssize(candidates) < count) {
    Log::Error(fmt::format("Not enough Symbols with Base X{0} Level {1} Stage {2} | (Needed {3} more)", trios,
                           _forLevelIndex + 1, _forStageIndex, count));
    return;
  }
  for (const SymbolScriptableObject* symbol : std::span(candidates).first(count)) {
    _distributionEntries.push_back({symbol, Random().Range(0, SkinsInPlay(*symbol)), kTrio * trios});
  }
}

// The symbol takes over a whole group. Where there is none that it has the skins for, it stays out.
void SymbolsDistributor::IncludeSymbol(const SymbolScriptableObject& symbol,
                                       const SymbolList& mustHaveSymbols) {
  if (CountEntries(&symbol) > 0) return;
  SymbolList replaceable;
  for (const DistributionEntry& entry : _distributionEntries) {
    const SymbolScriptableObject* dealt = entry.SymbolDefinition;
    // A group has one entry for each skin it shows, so the newcomer needs at least as many skins
    // as the group has entries. A symbol without skins thus finds no group, and the index below
    // can't become negative.
    if (CountEntries(dealt) <= symbol.SkinCount() && std::ranges::count(mustHaveSymbols, dealt) == 0) {
      // A symbol goes in once for each of its entries, so a group of three skins has three chances
      // of being picked.
      replaceable.push_back(dealt);
    }
  }
  if (replaceable.empty()) return;
  const SymbolScriptableObject* replaced = Random().Pick(replaceable);
  for (DistributionEntry& entry : _distributionEntries) {
    if (entry.SymbolDefinition != replaced) continue;
    entry.SymbolDefinition = &symbol;
    // Brings the index into the newcomer's range: with three skins, index 4 becomes 2.
    entry.SkinIndex = std::min(entry.SkinIndex, symbol.SkinCount() - 1);
  }
}

// Since the result is shuffled, callers draw at random by taking symbols from its front.
SymbolList SymbolsDistributor::UnusedSymbols(int leastSkins) const {
  SymbolList symbols = CurrentSymbolsPool();
  std::erase_if(symbols, [&](const SymbolScriptableObject* symbol) {
    return SkinsInPlay(*symbol) < leastSkins || CountEntries(symbol) > 0;
  });
  Random().Shuffle(symbols);
  return symbols;
}

int SymbolsDistributor::SkinsInPlay(const SymbolScriptableObject& symbol) const {
  return _symbolsDB.GetSet(_forLevelIndex).SkinsInPlay(symbol);
}

int SymbolsDistributor::CountEntries(const SymbolScriptableObject* symbol) const {
  return static_cast<int>(
      std::ranges::count(_distributionEntries, symbol, &DistributionEntry::SymbolDefinition));
}

// Prefers a face that the neighbours don't show. They are looked up by the cube's coordinates, so
// these have to be set before the call.
void SymbolsDistributor::AssignRandomCubeFace(CubeElement& newCube) {
  const DistributionEntry kind = TakeRandom([&newCube](const DistributionEntry& entry) {
    return ShapeDisplayer::CountSimilarNeighbours(newCube.Coords(), entry);
  });
  newCube.SetFace(*kind.SymbolDefinition, kind.SkinIndex);
}

void SymbolsDistributor::AssignFirstCubeFace(CubeElement& newCube) {
  const DistributionEntry kind = TakeFirst();
  newCube.SetFace(*kind.SymbolDefinition, kind.SkinIndex);
}

// Keeps the draw with the fewest similar neighbours and stops at the first with none: counts of 2,
// 1, 1 and 0 end at the fourth draw. Entries are equally likely however many cubes they have left,
// and one may be drawn twice.
DistributionEntry SymbolsDistributor::TakeRandom(const CountSimilar& countSimilar) {
  RefillIfEmpty();
  std::size_t best = 0;
  // Starting from the largest int lets the first draw win, so `best` comes from a real draw.
  int fewest = std::numeric_limits<int>::max();
  for (int draw = 0; draw < kMostDraws && fewest > 0; ++draw) {
    const auto index =
        static_cast<std::size_t>(Random().Range(0, static_cast<int>(_distributionEntries.size())));
    if (const int similar = countSimilar(_distributionEntries[index]); similar < fewest) {
      best = index;
      fewest = similar;
    }
  }
  return Take(best);
}

DistributionEntry SymbolsDistributor::TakeFirst() {
  RefillIfEmpty();
  return Take(0);
}

void SymbolsDistributor::RefillIfEmpty() {
  // Three cubes are added at once, so that the extra ones can still form a match.
  if (_distributionEntries.empty())
    _distributionEntries.push_back({Random().Pick(CurrentSymbolsPool()), 0, kTrio});
}

DistributionEntry SymbolsDistributor::Take(std::size_t index) {
  const auto entry = _distributionEntries.begin() + static_cast<std::ptrdiff_t>(index);
  // Counted down before the copy, so the caller sees how many remain after this one.
  --entry->Remaining;
  const DistributionEntry taken = *entry;
  // The copy above must come first, since erasing destroys the entry. The others keep their order,
  // which TakeFirst relies on.
  if (taken.Remaining == 0) _distributionEntries.erase(entry);
  return taken;
}

}  // namespace Vaskel
