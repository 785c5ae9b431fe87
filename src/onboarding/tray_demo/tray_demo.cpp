/*
 * Connects the general slot row to the demonstration's board. The row asks for its configuration
 * and the remaining cubes through the overrides here, which answer from the two pointers that
 * Reset stores. Reset must therefore come before the first TryCollectCube, and both objects must
 * outlive their use.
 */
#include "onboarding/tray_demo/tray_demo.h"

#include "board/cube/cube_element.h"
#include "board/shape/shape_analyzer.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/tray/merge_effect.h"
#include "onboarding/tray_demo/shape_displayer_demo_tray.h"

namespace VaskelExplainTrayDemo {

void TrayDemo::Reset(const ShapeDisplayerConfiguration& configuration,
                     ShapeDisplayerDemoTray& shapeDisplayer) {
  _config = &configuration;
  _shapeDisplayer = &shapeDisplayer;
  Clear();
}

bool TrayDemo::TryCollectCube(CubeElement& cube, TrayCollectBehaviour collectBehaviour, bool delay,
                              bool immediate) {
  // The row decides first, so a refusal returns before the board is touched. After a success the
  // cube's cell is emptied, and then the surface test runs again on the grid without it.
  if (PlaceCube(cube, {collectBehaviour, delay, immediate}) == Outcome::Refused) return false;
  _shapeDisplayer->RemoveCube(cube);
  ShapeAnalyzer::DoSurfaceTest(_shapeDisplayer->CubesArray());
  return true;
}

std::vector<CubeElement*> TrayDemo::BoardCubes() const {
  return _shapeDisplayer->GetCubesList();
}

int TrayDemo::BoardCubesLeft() const {
  return _shapeDisplayer->CubesLeft();
}

void TrayDemo::ShowMergeFeedback(CubeElement& middle, Vec3 position) {
  middle.LinkedSymbol()->OnMerge(middle);
  // The burst comes from the pool and is handed back with a delay of kMergeBurstTime, so nothing
  // here has to keep track of it.
  ObjectPool::Despawn(ObjectPool::Spawn(MergeBurst(), _fixedEffectsHolder, position), kMergeBurstTime);
}

}  // namespace VaskelExplainTrayDemo
