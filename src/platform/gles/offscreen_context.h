// An OpenGL ES 3 context and a framebuffer that need neither a window nor a display.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "platform/gles/graphics_error.h"

namespace pluck {

// It is current, with its framebuffer bound, for as long as it lives.
class OffscreenContext {
 public:
  // Throws GraphicsError.
  explicit OffscreenContext(Vec2Int size);
  ~OffscreenContext();

  // Costs nothing when the size is the same.
  void Resize(Vec2Int size);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace pluck
