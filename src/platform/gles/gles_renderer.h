// Draws draw lists with OpenGL ES 3.
#pragma once

#include <memory>

#include "platform/gles/graphics_error.h"
#include "platform/gles/screenshot.h"

namespace pluck {

class Assets;
struct DrawList;

// It lives on the context that is current when it is made, and must go before that does. It draws into the
// framebuffer that is bound, which needs a depth buffer (ask for 24 bits) and no samples of its own.
class GlesRenderer {
 public:
  enum class Multisampling { OnGpuOnly, Always };

  // `assets` outlives the renderer. Throws GraphicsError.
  explicit GlesRenderer(const Assets& assets, Multisampling multisampling = Multisampling::OnGpuOnly);
  ~GlesRenderer();

  void Draw(const DrawList& list);
  // Of the last Draw.
  int DrawCalls() const;
  // Waits until the picture is complete, for timing it.
  void Finish();
  // What the last Draw left in the framebuffer. In a window, call it before the swap.
  Screenshot ReadPixels() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace pluck
