// Closes the gaps that collected cubes leave, towards the shape's centre or down to its ground.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/blueprint/direction.h"
#include "board/blueprint/grid.h"

namespace Vaskel {

class ShapeDisplayer;
enum class GravityType;

class GravityHandler {
 public:
  static constexpr Direction PLANE_DIRECTION = Direction::Down;

  // A line of cubes that moves one cell in `Way`, as far as the cell `To`.
  struct LineShift {
    Vec3Int To;
    Direction Way;

    bool operator==(const LineShift&) const = default;
  };
  // Whether a cube that has not moved in this pass would enter the emptied cell by going that way.
  using Probe = std::function<bool(Direction)>;

  struct Bounded {
    bool Inside;
    Vec3Int ClampedCoords;

    explicit operator bool() const { return Inside; }
  };

  void Reset(ShapeDisplayer& shapeDisplayer);
  void AppendRemovePosition(Vec3Int coords) { _removedPendingPositions.push_back(coords); }
  // One pass over the cells emptied since the last.
  void ApplyGravity(GravityType gravityKind);

  static std::optional<LineShift> ChooseGroundShift(Vec3Int emptied, int groundY, const Probe& probe);
  // Along the axis on which the cell is furthest from the centre, of those that have a cube to give.
  static std::optional<LineShift> ChooseCenterShift(Vec3Int emptied, Vec3Int center, const Probe& probe);

  static Vec3Int GetIncrement(Direction direction) { return UnitStep(direction); }
  template <class T>
  static Bounded IsInBounds(Vec3Int coords, const Grid<T>& array) {
    return {array.Contains(coords), glm::clamp(coords, Vec3Int(0), array.Size() - 1)};
  }

 private:
  bool HasCubesForDirection(Vec3Int position, Direction direction, int mark) const;

  std::vector<Vec3Int> _removedPendingPositions;
  ShapeDisplayer* _shapeDisplayer = nullptr;
  int _mark = 0;
};

}  // namespace Vaskel
