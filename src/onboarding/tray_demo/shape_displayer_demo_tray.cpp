/*
 * Builds the demonstration's small board and keeps track of what is left on it. Display clears the
 * old cubes, creates new ones from the blueprint, gives them their scripted faces and only then
 * has them create their content. The grid and the count of cubes left are shared state:
 * InstantiateCubes sets both, and RemoveCube updates both.
 */
#include "onboarding/tray_demo/shape_displayer_demo_tray.h"

#include "board/cube/cube_element.h"
#include "board/shape/shape_analyzer.h"
#include "core/tools/extentions.h"
#include "onboarding/tray_demo/tray_demo_config.h"

namespace VaskelExplainTrayDemo {
namespace {

// Faces go by position in the list, so cube 4 gets entry 4, which is symbol 3 with skin 0. `at`
// throws if there are more cubes than entries; TrayDemoConfig::Read has already refused such a
// shape.
void AssignFaces(const CubeList& cubes, const SymbolList& symbols) {
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    const auto [symbolIndex, skinIndex] = TrayDemoConfig::entriesOrder.at(i);
    cubes[i]->SetFace(*symbols.at(symbolIndex), skinIndex);
  }
}

}  // namespace

void ShapeDisplayerDemoTray::OnBuild() {
  _holder = &GetNode().AddChild("Holder");
}

CubeList ShapeDisplayerDemoTray::Display(const TrayDemoConfig& config) {
  InstantiateCubes(config.Shape, config.Board);
  CubeList cubes = GetCubesList();
  AssignFaces(cubes, config.Symbols);
  for (CubeElement* cube : cubes) cube->InstantiateContent();
  return cubes;
}

void ShapeDisplayerDemoTray::InstantiateCubes(const ShapeBlueprint& blueprint,
                                              const ShapeDisplayerConfiguration& config) {
  Reset();
  _holder->SetLocalRotation(config.VerticalTilt() * blueprint.InitialRotation);

  const ExpandedShape shape = blueprint.GetArray();
  // The mean cell of the shape, subtracted below so that it turns about its middle. Two cubes at x
  // 0 and 1 have their centre at 0.5, and with a spacing of 0.1 they stand at -0.55 and 0.55.
  const Vec3 center = Vec3(shape.SummedCoords) / static_cast<float>(shape.TotalPieces);
  _cubesArray = CubeGrid(shape.Array.Size());
  for (const Vec3Int cell : shape.Array.Cells()) {
    if (shape.Array[cell] != Occupancy::Cube) continue;
    auto& cube = _holder->AddChild<CubeElement>("Cube");
    cube.Tr().SetLocalPosition((Vec3(cell) - center) * (1 + config.Spacing));
    cube.Setup(cell);
    _cubesArray[cell] = cube;
  }
  _cubesLeft = shape.TotalPieces;
  // Has to wait until the grid is filled, as it works on the whole of it.
  ShapeAnalyzer::DoSurfaceTest(_cubesArray);
}

// Only takes the cube out of the books; its node is not destroyed here. The count drops unchecked,
// so call this once for a cube, and only for one from this grid.
void ShapeDisplayerDemoTray::RemoveCube(const CubeElement& cube) {
  --_cubesLeft;
  _cubesArray[cube.Coords()] = nullptr;
}

void ShapeDisplayerDemoTray::Reset() {
  Extentions::DestroyChildren(*_holder);
  _holder->SetLocalRotation(kNoRotation);
}

}  // namespace VaskelExplainTrayDemo
