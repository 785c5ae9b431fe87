// Every symbol by name, and the catalogues that the game modes deal from.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "board/symbols/symbol_scriptable_object.h"
#include "board/symbols/symbols_db_scriptable_object.h"

namespace pluck {
class Assets;
class Json;
}  // namespace pluck

namespace Vaskel {

// Pointers to its symbols stay good when it is moved.
class SymbolLibrary {
 public:
  // From content/art/symbols.json and content/config/symbols.json. Throws ContentError.
  static SymbolLibrary Load(const Assets& assets);

  // Also those that no pool holds, such as the road events' targets. Null for an unknown name.
  const SymbolScriptableObject* Find(std::string_view name) const;
  // The symbol that a content file names.
  const SymbolScriptableObject& Read(const Json& name) const;

  SymbolsDBScriptableObject Classic;
  // Its pools go by the stage, not by the level.
  SymbolsDBScriptableObject DailyPuzzles;

 private:
  std::map<std::string, std::unique_ptr<SymbolScriptableObject>, std::less<>> _symbols;
};

}  // namespace Vaskel
