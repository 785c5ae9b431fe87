// Draws the flat part of a draw list: pictures, letters and particles.
#pragma once

#include "platform/gles/gl_object.h"

namespace pluck {

struct DrawBatch;
struct DrawList;

class QuadPass {
 public:
  QuadPass();

  void Upload(const DrawList& list);
  // Returns the number of draw calls.
  int Draw(const DrawBatch& batch) const;

 private:
  GlProgram _filtering;
  GlProgram _plain;
  GlVertexStream _vertices;
};

}  // namespace pluck
