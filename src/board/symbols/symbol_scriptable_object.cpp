#include "board/symbols/symbol_scriptable_object.h"

#include "core/audio/sound_manager.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {

void SymbolScriptableObject::OnMerge(CubeElement& /*fromItem*/) const {
  if (CustomMergeSound.Clip) Get<SoundManager>().PlaySound(CustomMergeSound);
  GameActionsFlags::VisualMatchCollected().Invoke();
}

}  // namespace Vaskel
