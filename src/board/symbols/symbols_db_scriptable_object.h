// A catalogue of symbols: the pool that each level is dealt from, and the time symbol.
#pragma once

#include <vector>

namespace Vaskel {

class SymbolScriptableObject;

using SymbolList = std::vector<const SymbolScriptableObject*>;

struct SymbolsDBSet {
  int UntilLevel = 0;  // The last level number that uses it.
  SymbolList SymbolsSet;
};

class SymbolsDBScriptableObject {
 public:
  // The first set that reaches that level, or else the last.
  const SymbolList& GetPool(int levelIndex) const {
    for (const SymbolsDBSet& set : Sets) {
      if (set.UntilLevel > levelIndex) return set.SymbolsSet;
    }
    return Sets.back().SymbolsSet;
  }

  // At least one.
  std::vector<SymbolsDBSet> Sets;
  const SymbolScriptableObject* TimeSymbol = nullptr;
};

}  // namespace Vaskel
