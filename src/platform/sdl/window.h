// The game's window, with its OpenGL ES 3 context. SDL runs for as long as it lives.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace pluck {

class Assets;

struct WindowOptions {
  // By this the desktop tells which application the window belongs to.
  std::string ApplicationId;
  // Without one the window is as large as suits the display. One larger than that is made smaller, in its
  // own shape.
  std::optional<Vec2Int> Size;
};

class Window {
 public:
  // Throws GraphicsError.
  Window(const Assets& assets, const WindowOptions& options);
  ~Window();

  // In the desktop's units, in which the mouse moves.
  Vec2Int Size() const;
  // Larger than that on a high-density screen.
  Vec2Int PixelSize() const;
  bool IsMinimized() const;
  void Present();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace pluck
