// The parsers that turn each kind of blueprint step into cells, for the game and for the preview alike.
#pragma once

#include <functional>

#include "board/blueprint/blueprint_stage.h"

namespace Vaskel {

// What a parser needs of the preview's cubes, to mark those of a step that is being edited.
class IPreviewCube {
 public:
  virtual ~IPreviewCube() = default;
  virtual void ShowAsSource(bool isCurrentLayer) = 0;
};

// Told of each cell that a step adds or removes. Returns the preview's cube there, or null.
using PutCube = std::function<IPreviewCube*(Vec3Int cell, bool isAdd)>;

class IShapeParser {
 public:
  virtual ~IShapeParser() = default;
  virtual void Parse(const BlueprintStage& stage, const PutCube& putCube) const = 0;
  // How far the step may reach: the grid's last cell, unless the parser knows better.
  virtual Vec3Int GetLengths(const BlueprintStage& stage) const;
};

class BasicBoxParser final : public IShapeParser {
 public:
  void Parse(const BlueprintStage& stage, const PutCube& putCube) const override;
};

class BasicPyramidParser final : public IShapeParser {
 public:
  void Parse(const BlueprintStage& stage, const PutCube& putCube) const override;
};

class BasicSphereParser final : public IShapeParser {
 public:
  void Parse(const BlueprintStage& stage, const PutCube& putCube) const override;
};

class ManualParser final : public IShapeParser {
 public:
  void Parse(const BlueprintStage& stage, const PutCube& putCube) const override;
};

class SectionRepeatParser final : public IShapeParser {
 public:
  void Parse(const BlueprintStage& stage, const PutCube& putCube) const override;
  Vec3Int GetLengths(const BlueprintStage& stage) const override;
  // From a section's coordinates to the grid's. Only Up and Right turn the section.
  static Vec3Int GetRotatedCoords(Vec3Int cell, Direction direction);
};

}  // namespace Vaskel
