/*
 * Picks a level's set and counts the skins it lets a symbol show.
 */
#include "board/symbols/symbols_db_scriptable_object.h"

#include <algorithm>

#include "board/symbols/symbol_scriptable_object.h"

namespace Vaskel {

int SymbolsDBSet::SkinsInPlay(const SymbolScriptableObject& symbol) const {
  return std::ranges::count(BareSymbols, &symbol) > 0 ? 1 : symbol.SkinCount();
}

const SymbolsDBSet& SymbolsDBScriptableObject::GetSet(int levelIndex) const {
  for (const SymbolsDBSet& set : Sets) {
    // The index starts at 0, so an UntilLevel of 10 covers indices up to 9.
    if (set.UntilLevel > levelIndex) return set;
  }
  return Sets.back();
}

}  // namespace Vaskel
