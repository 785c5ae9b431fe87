// The yardstick for drawing: instanced boxes with one shade to a face, and no picture, rounding or blending.
#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "platform/gles/gl_object.h"

namespace pluck {

class PlainCubes {
 public:
  PlainCubes();

  void Draw(std::span<const CubeInstance> cubes, const CubeView& view) const;

 private:
  GlProgram _program;
  GlVertexStream _instances;
};

}  // namespace pluck
