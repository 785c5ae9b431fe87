// One construction step of a shape: a solid, hand-painted cells, or a section repeated along an axis.
#pragma once

#include <string>

#include "board/blueprint/direction.h"

namespace Vaskel {

enum class BlueprintStageType { SectionRepeat = 0, Manual = 1, BasicShape = 2 };

enum class BasicShapeType { None = -1, Box = 0, Sphere = 1, Pyramid = 2 };

struct BlueprintStage {
  Vaskel::Direction Direction = Direction::Front;  // The axis along which a section is repeated.
  bool Active = false;
  bool Edit = false;  // The preview highlights this step's cubes.
  BlueprintStageType Type = BlueprintStageType::SectionRepeat;
  std::string SectionSource;  // Grid text: every digit above 0 adds a cube.
  std::string ManualPoints;   // Grid text: 1 adds a cube, a higher digit removes one.
  int CurrentLayerZ = 0;      // The layer of the section that the preview highlights.
  int ExtrudeZ = 0;           // How many times the section is laid.
  Vaskel::BasicShapeType BasicShapeType = BasicShapeType::Box;
  int X = 0, Y = 0, Z = 0;                    // The size of a box or pyramid.
  int OffsetX = 0, OffsetY = 0, OffsetZ = 0;  // A section has only OffsetZ, along its own axis.
  int Radius = 0;
};

}  // namespace Vaskel
