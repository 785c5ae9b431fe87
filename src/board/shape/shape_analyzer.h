// The surface test: finds the cubes that are first or last in their line along any axis.
#pragma once

#include "board/blueprint/grid.h"
#include "board/cube/faces_visibility.h"
#include "engine/scene/component.h"

namespace Vaskel {

class ShapeBlueprintBuilder;

// As a component, it shows the surface of a blueprint's preview.
class ShapeAnalyzer : public Component {
 public:
  explicit ShapeAnalyzer(ShapeBlueprintBuilder& shapeBuilder);

  // On the game's cubes or the preview's. Holes inside a line don't count.
  template <class Cube>
  static void DoSurfaceTest(const Grid<Handle<Cube>>& cubes) {
    for (int axis = 0; axis < Vec3Int::length(); ++axis) {
      Vec3Int lines = cubes.Size();
      lines[axis] = 1;
      for (Vec3Int cell : CellRange(lines)) {
        OpenDirection* previous = nullptr;
        for (; cubes.Contains(cell); ++cell[axis]) {
          if (!cubes[cell]) continue;
          OpenDirection& open = cubes[cell]->FacesVisibility.Directions[static_cast<std::size_t>(axis)];
          if (previous) {
            previous->Pozitive = false;
          } else {
            open.Negative = true;
          }
          open.Pozitive = true;
          previous = &open;
        }
      }
    }
  }

  bool ShowAllSurface = false;

 private:
  void OnUpdate() override;

  Handle<ShapeBlueprintBuilder> _shapeBuilder;
};

}  // namespace Vaskel
