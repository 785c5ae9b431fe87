// Spares the renderer the cubes that nothing can see.
#pragma once

namespace Vaskel {

class ShapeDisplayer;

// Marks each cube whose neighbours all rest in their cells. It goes by where the cubes are in this frame, so
// that whatever moves them has nothing to report.
void MarkEnclosedCubes(const ShapeDisplayer& board);

}  // namespace Vaskel
