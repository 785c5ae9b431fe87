/*
 * Turns canvas points into screen pixels and feeds them to the input as touches, running frames to
 * deliver them.
 */
#include "support/canvas_test.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace pluck {

Node& CanvasTest::AddCanvas(int order) {
  return Root().AddChild("Canvas").Add<Canvas>(_camera, order, 20.0f).GetNode();
}

Vec2 CanvasTest::Pixel(Vec2 point) {
  // On the 540x960 test screen, the point 0,0 becomes pixel 270,480.
  return Screen::Size() / 2.0f + point * Screen::PixelsPerUnit();
}

void CanvasTest::Touch(TouchEvent::Kind kind, Vec2 point, int finger) {
  Input::Current().Push({kind, finger, Pixel(point)});
  RunFrames(1);
}

void CanvasTest::Tap(Vec2 point) {
  // Pushed without running a frame, so the frame in Lift delivers both events.
  Input::Current().Push({TouchEvent::Kind::Down, 0, Pixel(point)});
  Lift(point);
}

void CanvasTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 because Press was already at `from`. Four frames move by quarters and end exactly
  // at `to`, but zero frames only press.
  for (int i = 1; i <= frames; ++i) {
    Touch(TouchEvent::Kind::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
}

}  // namespace pluck
