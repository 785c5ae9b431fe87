/*
 * Checks which drags a swipe area answers, while a touch area that fills the canvas lies beneath
 * it.
 */
#include "core/input/swipe_detection.h"

#include "engine/ui/touch_area.h"
#include "support/canvas_test.h"

namespace Vaskel {
namespace {

using SwipeTest = CanvasTest;

TEST_F(SwipeTest, AnswersOnlySidewaysSwipesThatBeginInItsArea) {
  _canvas.AddChild<TouchArea>("Page", Fill());
  auto& swipes = _canvas.AddChild<SwipeDetection>("Area", Centered({}, {400, 400}));
  std::string seen;
  swipes.OnSwipeLeft.Subscribe(&swipes, [&] { seen += 'L'; });
  swipes.OnSwipeRight.Subscribe(&swipes, [&] { seen += 'R'; });
  const auto swipe = [&](Vec2 from, Vec2 to) {
    Drag(from, to, 3);
    Lift(to);
  };
  // The area reaches 200 to each side of the centre. Only the first two swipes count: the others
  // are too steep, too short at 48, begun outside at -300, or made while the area is disabled.
  swipe({0, 0}, {300, 100});
  swipe({100, 0}, {-200, 0});
  swipe({0, 0}, {200, 250});
  swipe({0, 0}, {48, 0});
  swipe({-300, 0}, {0, 0});
  swipes.SetEnabled(false);
  swipe({0, 0}, {300, 0});
  EXPECT_EQ(seen, "RL");
}

}  // namespace
}  // namespace Vaskel
