// Shows a blueprint as preview cubes on a fixed lattice, for whoever is authoring it.
#pragma once

#include <optional>

#include "board/blueprint/shape_blueprint.h"
#include "engine/scene/node.h"

namespace Vaskel {

class CubeInteractor;

class ShapeBlueprintBuilder : public Component {
 public:
  struct LatticePlace {
    Vec3 Position;
    float Width;
  };

  // It is drawn in the next frame.
  void SetBlueprint(ShapeBlueprint shapeBlueprint);
  void Redraw();

  // The first step of that type, or null.
  const BlueprintStage* GetStageStage(BlueprintStageType type) const;
  static LatticePlace GetPositionForIndex(Vec3Int index);
  const Grid<Handle<CubeInteractor>>& Tiles() const { return _tiles; }

 private:
  void OnBuild() override;
  void OnUpdate() override;
  CubeInteractor* PutCube(Vec3Int cell);

  Node* _cubesHolder = nullptr;
  bool _redraw = true;
  std::optional<ShapeBlueprint> _shapeBlueprint;
  Grid<Handle<CubeInteractor>> _tiles;
  Grid<Occupancy> _array;
};

}  // namespace Vaskel
