/*
 * While ShowAllSurface is set, each update reruns the surface test on the preview's tiles, then
 * highlights those at the surface, whose flags the test has just set.
 */
#include "board/shape/shape_analyzer.h"

#include "board/preview/cube_interactor.h"
#include "board/preview/shape_blueprint_builder.h"

namespace Vaskel {

ShapeAnalyzer::ShapeAnalyzer(ShapeBlueprintBuilder& shapeBuilder) : _shapeBuilder(shapeBuilder) {}

void ShapeAnalyzer::OnUpdate() {
  if (!ShowAllSurface || !_shapeBuilder) return;
  DoSurfaceTest(_shapeBuilder->Tiles());
  for (const Handle<CubeInteractor>& cube : _shapeBuilder->Tiles()) {
    if (cube && cube->FacesVisibility.IsAtSurface()) cube->ShowTempHighlight(true);
  }
}

}  // namespace Vaskel
