// A framebuffer of colour and depth that isn't a window's.
#pragma once

#include "engine/base/math.h"
#include "platform/gles/gl_object.h"

namespace pluck {

class RenderTarget {
 public:
  struct Format {
    int Samples = 0;
    bool HasAlpha = true;
  };

  // Leaves it bound.
  RenderTarget(Vec2Int size, Format format);

  // False when the driver can't make one of that size and format.
  bool IsComplete() const { return _complete; }
  Vec2Int Size() const { return _size; }
  void Bind() const;
  // Resolves the samples into another framebuffer, and leaves that one bound.
  void CopyTo(unsigned framebuffer) const;

 private:
  Vec2Int _size;
  bool _complete = false;
  GlObject _color{GlObject::Kind::Renderbuffer};
  GlObject _depth{GlObject::Kind::Renderbuffer};
  GlObject _framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace pluck
