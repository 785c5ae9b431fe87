/*
 * Asks the tray to give one cube back and plays an effect on the cell that it returned to. The
 * base effect runs last, once the tray has reported success.
 */
#include "economy/effects/power_ups/power_up_undo.h"

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/effect_visuals.h"

namespace Vaskel {

bool PowerUpUndoSO::Execute(Node* fromItem, bool free) {
  auto& tray = Get<Tray>();
  const std::vector<Handle<CubeElement>> held = tray.GetCubes();
  if (held.empty() || !Get<ShapeInputHandler>().AllowCubeInteraction) return false;
  if (!tray.RevertCubes(1, false, true)) return false;

  const auto& board = Get<ShapeDisplayer>();
  // The list was copied before the revert. The cube that went back is the one that the board now
  // holds at its own coordinates.
  for (const Handle<CubeElement>& cube : held) {
    if (cube == board.CubeAt(cube->Coords()))
      EffectVisuals::Show(EffectVisuals::CubeReturns(), board.GetWorldPosition(cube->Coords()));
  }
  PlayEffectSound();
  return GameEffectSO::Execute(fromItem, free);
}

}  // namespace Vaskel
