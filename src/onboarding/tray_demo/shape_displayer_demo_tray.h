// The demonstration's board: one small shape with fixed faces, which nobody turns or taps.
#pragma once

#include "board/shape/shape_displayer.h"

namespace Vaskel {
class TrayDemoConfig;
}

namespace VaskelExplainTrayDemo {

using namespace Vaskel;

// Its node's scale is the size of a cube.
class ShapeDisplayerDemoTray : public Component {
 public:
  // Builds the shape anew, and returns its cubes.
  CubeList Display(const TrayDemoConfig& config);
  CubeList GetCubesList() const { return ListCubes(_cubesArray); }
  const CubeGrid& CubesArray() const { return _cubesArray; }
  int CubesLeft() const { return _cubesLeft; }
  void RemoveCube(const CubeElement& cube);
  void Reset();

 private:
  void OnBuild() override;
  void InstantiateCubes(const ShapeBlueprint& blueprint, const ShapeDisplayerConfiguration& config);

  Node* _holder = nullptr;
  CubeGrid _cubesArray{Vec3Int(0)};
  int _cubesLeft = 0;
};

}  // namespace VaskelExplainTrayDemo
