// From which sides a cube can be seen along the grid's axes, as the surface test last found.
#pragma once

#include <algorithm>
#include <array>

namespace Vaskel {

struct OpenDirection {
  bool Pozitive = false;  // The last cube of its line.
  bool Negative = false;  // The first cube of its line, now or at any earlier test.
};

struct FacesVisibility {
  std::array<OpenDirection, 3> Directions;  // Along x, y and z.

  bool IsAtSurface() const {
    return std::ranges::any_of(Directions, [](OpenDirection open) { return open.Pozitive || open.Negative; });
  }
};

}  // namespace Vaskel
