// Turns a stage's trio counts into a deal, and hands its kinds out so that equal ones rarely touch.
#pragma once

#include <functional>
#include <vector>

#include "board/symbols/symbols_db_scriptable_object.h"

namespace Vaskel {

class CubeElement;
struct LevelStageConfiguration;

// One kind of the deal.
struct DistributionEntry {
  const SymbolScriptableObject* SymbolDefinition = nullptr;
  int SkinIndex = 0;
  int Remaining = 0;  // Cubes still to place.
};

class SymbolsDistributor {
 public:
  // How many cubes round a cell are already of that kind.
  using CountSimilar = std::function<int(const DistributionEntry&)>;

  SymbolsDistributor(const LevelStageConfiguration& levelStage, const SymbolsDBScriptableObject& symbolsDB,
                     const SymbolList& mustHaveSymbols, int forLevelIndex, int forStageIndex);

  void AssignRandomCubeFace(CubeElement& newCube);
  void AssignFirstCubeFace(CubeElement& newCube);

  // Both count one cube off the deal and return its kind. A deal that has run out goes on with further
  // trios, so that no cube is left blank.
  DistributionEntry TakeRandom(const CountSimilar& countSimilar);
  DistributionEntry TakeFirst();

  // By the symbols' names.
  const std::vector<DistributionEntry>& Entries() const { return _distributionEntries; }
  const SymbolList& CurrentSymbolsPool() const { return _symbolsDB.GetPool(_forLevelIndex); }

 private:
  void BuildDistribution(const LevelStageConfiguration& levelStage, const SymbolList& mustHaveSymbols);
  void AddSetSkins(int trios, int count);
  void AddSetBase(int trios, int count);
  void IncludeSymbol(const SymbolScriptableObject& symbol, const SymbolList& mustHaveSymbols);
  // In a random order.
  SymbolList UnusedSymbols(int leastSkins) const;
  int SkinsInPlay(const SymbolScriptableObject& symbol) const;
  int CountEntries(const SymbolScriptableObject* symbol) const;
  void RefillIfEmpty();
  DistributionEntry Take(std::size_t index);

  const SymbolsDBScriptableObject& _symbolsDB;
  int _forLevelIndex;
  int _forStageIndex;
  std::vector<DistributionEntry> _distributionEntries;
};

}  // namespace Vaskel
