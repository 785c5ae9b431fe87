// The time symbol, whose merge adds seconds to the level's timer.
#pragma once

#include "board/symbols/symbol_scriptable_object.h"
#include "engine/base/time.h"

namespace Vaskel {

class SymbolTimeScriptableObject : public SymbolScriptableObject {
 public:
  void OnMerge(CubeElement& fromItem) const override;

  Seconds ExtraSeconds = 20s;
};

}  // namespace Vaskel
