// A fixture with a camera, a canvas and fingers. Points are canvas units from the middle of the screen.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace pluck {

class CanvasTest : public EngineTest {
 protected:
  Node& AddCanvas(int order);

  static Vec2 Pixel(Vec2 point);
  // Each of these runs the frame that delivers it.
  void Touch(TouchEvent::Kind kind, Vec2 point, int finger = 0);
  void Press(Vec2 point, int finger = 0) { Touch(TouchEvent::Kind::Down, point, finger); }
  void Lift(Vec2 point, int finger = 0) { Touch(TouchEvent::Kind::Up, point, finger); }
  // Down and up within one frame.
  void Tap(Vec2 point);
  // Leaves the finger down at `to`.
  void Drag(Vec2 from, Vec2 to, int frames);

  Camera& _camera = Root().AddChild("Camera").Add<Camera>(30.0f);
  Node& _canvas = AddCanvas(0);
};

}  // namespace pluck
