/*
 * By default a merge just invokes VisualMatchCollected, whichever cube is passed in.
 */
#include "board/symbols/symbol_scriptable_object.h"

#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {

void SymbolScriptableObject::OnMerge(CubeElement& /*fromItem*/) const {
  GameActionsFlags::VisualMatchCollected().Invoke();
}

}  // namespace Vaskel
