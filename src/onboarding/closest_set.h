// Which cubes a lesson suggests, and where its hand touches them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Vaskel {

class CubeElement;
class CubeRays;
class ShapeDisplayer;

using SuggestedCubes = std::vector<Handle<CubeElement>>;

// What a choice on the board was made for. Whatever is worked out from the cubes' places holds while this
// stays the same and nothing is on its way.
struct BoardView {
  Mat4 Board{0}, Camera{0};
  Vec2 Screen{0};
  int Revision = -1;

  static BoardView Now();
  bool operator==(const BoardView&) const = default;
};

// The frontmost cubes that complete the tray's largest group or, with an empty tray, the frontmost trio.
SuggestedCubes PrepareClosestSet(const ShapeDisplayer& board);
// In the board's space: a point that a finger can hit, on the first of the cubes that has one.
std::optional<Vec3> PointToTap(const SuggestedCubes& cubes);
std::optional<Vec3> PointToTap(const SuggestedCubes& cubes, const CubeRays& rays);

// Cubes to point at, and where the hand touches them. That is worked out again only when the view or the grid
// changes, when one of the cubes is taken or becomes free or held, and in each frame in which something is on
// its way: so a hand that rests on the board costs next to nothing.
class Suggestion {
 public:
  Suggestion() = default;
  explicit Suggestion(SuggestedCubes cubes) : _cubes(std::move(cubes)) {}

  bool Empty() const { return _cubes.empty(); }
  const SuggestedCubes& Cubes() const { return _cubes; }
  // Any later look works it out afresh.
  void Clear();
  void Remove(const CubeElement& cube);
  std::optional<Vec3> PointToTap();
  // What the last look found still holds.
  bool IsUpToDate() const { return Holds(BoardView::Now()); }

 private:
  bool Holds(const BoardView& now) const;
  // One bit for each cube that could be tapped, in order.
  std::uint32_t Available() const;

  SuggestedCubes _cubes;
  std::optional<BoardView> _lookedFor;
  std::uint32_t _available = 0;
  std::optional<Vec3> _point;
};

// The cube's world z once the stage's opening spin is over. The front has the smallest.
float RestingDepth(const CubeElement& cube);

}  // namespace Vaskel
