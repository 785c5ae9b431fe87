/*
 * Plays the sound of a time cube's merge, lets the base class handle the merge, then has
 * TimeSystem add ExtraSeconds with a flight from the cube to the timer.
 */
#include "board/timer/symbol_time_scriptable_object.h"

#include "board/cube/cube_element.h"
#include "board/timer/time_system.h"
#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/fly/reward_fly_settings.h"
#include "engine/render/draw_layer.h"
#include "engine/ui/canvas.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void SymbolTimeScriptableObject::OnMerge(CubeElement& fromItem) const {
  PlaySound(&SoundCatalogue::TimeSymbolMerge);
  SymbolScriptableObject::OnMerge(fromItem);

  // The cube is seen through the game's camera, the timer through the interface's.
  const Node& cube = fromItem.GetNode();
  const Vec3 source =
      Extentions::GetCanvasPosition(cube.Position(), *cube.GetComponentInParent<DrawLayer>()->GetCamera(),
                                    *Get<UIManager>().OnTopCanvas().GetComponentInParent<Canvas>());
  // The seconds count as soon as this is called; only the label waits for the flight.
  Get<TimeSystem>().AddTime(ExtraSeconds, source, true, &FlySettings::kTimeCubes);
}

}  // namespace Vaskel
