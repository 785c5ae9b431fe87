// A catalogue of symbols: the pool that each level is dealt from, and the time symbol.
#pragma once

#include <vector>

namespace Vaskel {

class SymbolScriptableObject;

using SymbolList = std::vector<const SymbolScriptableObject*>;

struct SymbolsDBSet {
  int UntilLevel = 0;  // The last level number that uses it.
  SymbolList SymbolsSet;
  // Those that it deals in their first skin only. The deal gives a group any skin in play, so the fewer
  // symbols have theirs, the calmer a board looks.
  SymbolList BareSymbols;

  int SkinsInPlay(const SymbolScriptableObject& symbol) const;
};

class SymbolsDBScriptableObject {
 public:
  // The first set that reaches that level, or else the last.
  const SymbolsDBSet& GetSet(int levelIndex) const;
  const SymbolList& GetPool(int levelIndex) const { return GetSet(levelIndex).SymbolsSet; }

  // At least one.
  std::vector<SymbolsDBSet> Sets;
  const SymbolScriptableObject* TimeSymbol = nullptr;
};

}  // namespace Vaskel
