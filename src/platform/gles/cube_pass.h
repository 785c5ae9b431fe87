// Draws the cubes of a draw list.
#pragma once

#include "platform/gles/gl_object.h"

namespace pluck {

struct DrawBatch;
struct DrawList;

// A cube is only the three faces of a box that are turned to the eye. The shader rounds its edges and works
// out how much of each pixel it covers, so its outline is smooth without multisampling. That needs blending
// from back to front; to keep hidden faces cheap, the cubes' solid cores first go into the depth buffer
// alone.
class CubePass {
 public:
  CubePass();

  void Upload(const DrawList& list) const;
  // Returns the number of draw calls.
  int Draw(const DrawBatch& batch) const;

 private:
  GlProgram _cores;
  GlProgram _surfaces;
  GlVertexStream _instances;
};

}  // namespace pluck
