/*
 * Hangs live cubes on the card's icon and lets the obstacle's own behaviour dress them. OnBuild
 * makes the empty holder once, Setup fills it for one obstacle, and OnClosed empties it again.
 */
#include "ui/level_start/popup_new_obstacle.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/symbols/symbols_db_scriptable_object.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "engine/render/draw_layer.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr float kCubeSize = 260;
constexpr float kTilt = 20;

// The first symbol of the first set, the second of the second.
const SymbolScriptableObject& ModelSymbol(std::size_t index) {
  // The index picks both the set and the symbol in it. With a single set, index 1 falls back to
  // that set's second symbol. There must be at least one set, and the chosen one needs more than
  // index symbols.
  const auto& sets = Get<GameConfiguration>().SymbolsDB->Sets;
  return *sets[std::min(index, sets.size() - 1)].SymbolsSet.at(index);
}

}  // namespace

void PopupNewObstacle::OnBuild() {
  BuildCard("Cards/NewObstacle", ScriptTerms::Menu::lets_go);
  Node& tilted = _iconImage->GetNode().AddChild<DrawLayer>("Model").GetNode();
  tilted.SetLocalRotation(FromEuler({-kTilt, 0, 0})).SetLocalScale(kCubeSize);
  // The turn has its own node below the tilt and the scale, so the animation leaves those alone.
  // It starts and ends at 18 degrees, so the loop has no jump.
  _modelHolder = &tilted.AddChild("Cubes");
  _modelHolder->Add<Animation>(AnimationClip().Animate(Channel::Yaw, {{0, 18}, {2, 42}, {4, 18}}).Looping(),
                               Animation::Start::OnEnable);
}

void PopupNewObstacle::Setup(const std::shared_ptr<ObstacleInfo>& obstacleInfo,
                             const ObstacleBehaviour& firstTimeObstacle, int tierNumber) {
  _name->SetTerm(firstTimeObstacle.UnlockMessage);
  _description->SetTerm("Tutorial/" + firstTimeObstacle.Id + "_instructions");

  // A second Setup replaces the model instead of adding to it.
  Extentions::DestroyChildren(*_modelHolder);
  CubeElement& cube = AddModelCube(ModelSymbol(0));
  cube.ObstacleInfo = obstacleInfo;
  // The info is attached to the cube first, then activated, and only then are the visuals
  // refreshed from it.
  obstacleInfo->Activate(cube, firstTimeObstacle, tierNumber);
  firstTimeObstacle.RefreshVisuals(*obstacleInfo);

  // Glue joins two cubes, so this kind alone gets a second one, and the first moves half a unit
  // aside.
  if (const auto* glue = dynamic_cast<const StickyBehaviour*>(&firstTimeObstacle)) {
    cube.Tr().SetLocalPosition({-0.5f, 0, 0});
    glue->ShowGlue(cube, AddModelCube(ModelSymbol(1)));
  }
}

CubeElement& PopupNewObstacle::AddModelCube(const SymbolScriptableObject& symbol) const {
  auto& cube = _modelHolder->AddChild<CubeElement>("Cube");
  cube.SetFace(symbol, 0);
  cube.InstantiateContent();
  cube.SetInteractive(false);
  return cube;
}

// Left alive, the model's obstacle would go on answering the matches of the level.
void PopupNewObstacle::OnClosed() {
  PopupUnlockCard::OnClosed();
  Extentions::DestroyChildren(*_modelHolder);
  // Comes last, after the base has closed and the cubes have been cleared away.
  GameActionsFlags::NewObstacleUnlock().Invoke();
}

}  // namespace Vaskel
