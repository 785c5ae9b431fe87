// Spares the renderer the cubes that nothing can see.
#pragma once

namespace Vaskel {

class ShapeDisplayer;

// Marks each cube whose neighbours all rest in their cells. It goes by where the cubes are, so that whatever
// moves them need only say that one has begun to: it looks again after the grid has changed or a cube has
// been stirred, and on every frame until all of them are at rest.
class EnclosedCubes {
 public:
  void Update(const ShapeDisplayer& board);
  void Stir() { _atRest = false; }

 private:
  int _revision = -1;
  bool _atRest = false;
};

}  // namespace Vaskel
