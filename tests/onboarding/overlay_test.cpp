/*
 * Shows hints, spotlights and the hand over a screen of plain buttons, with no game behind them,
 * and checks where the box lands and which taps get through. The overlay has a canvas of its own
 * beside the one with the targets, and both use one camera, so positions can be compared in screen
 * pixels. Whether a tap is blocked is read from the touch area found at a button's centre.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "support/engine_test.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

class OverlayTest : public EngineTest {
 protected:
  Node& Target(Vec2 anchor, Vec2 position) {
    return _screen.AddChild<Button>("target", At(anchor, position, {160, 160})).GetNode();
  }
  // Tells what a tap in the middle of the button would reach. It is the button's own area only if
  // nothing lies over it, so the tests compare addresses of nodes.
  static TouchArea* Meets(const Node& button) {
    return TouchArea::At(button.GetComponent<Button>()->ScreenCenter());
  }
  // Carries two opposite corners through world space to pixels. The result is a proper rectangle
  // only for a node that isn't turned, as with the boxes and targets here.
  Rect OnScreen(const Node& node) const {
    const auto corner = [&](Vec2 local) {
      return Vec2(_camera.WorldToScreenPoint(node.TransformPoint({local, 0})));
    };
    return {corner(node.LocalRect().Min), corner(node.LocalRect().Max)};
  }

  // The camera is declared before both canvases because members are initialised in the order of
  // declaration, and the canvases take a reference to it.
  Camera& _camera = Root().AddChild<Camera>("camera", {}, 20.0f);
  Node& _screen = Root().AddChild<Canvas>("screen", {}, _camera, 0, 28.0f).GetNode();
  TooltipManager& _overlay = Root()
                                 .AddChild<Canvas>("overlay", {}, _camera, 1, 28.0f)
                                 .GetNode()
                                 .AddChild<TooltipManager>("TooltipManager", Fill(), _camera);
};

// A target of some size: the box stays off it, no farther than its pointer reaches.
TEST_F(OverlayTest, TheBoxNeverCoversItsTargetNorLeavesTheScreen) {
  const Rect screen{{0, 0}, Screen::Size()};
  for (const TooltipType type :
       {TooltipType::InstructionsOnTop, TooltipType::InstructionsUnder, TooltipType::InstructionsRight}) {
    for (const Vec2 corner : {Anchor::TopLeft, Anchor::BottomRight, Anchor::Center}) {
      // The offset leads from the corner towards the middle of the screen, and is zero for the
      // target that is at the centre already.
      const Node& target = Target(corner, (Anchor::Center - corner) * 200.0f);
      _overlay.ShowHint({.Text = "A text that is long enough to need a second line, and a third one too.",
                         .At = Following(target),
                         .ShowPointer = true,
                         .TargetSize = target.Size(),
                         .Type = type,
                         .ButtonDismiss = [] {},
                         .CustomButtonTitle = "Go"});
      RunFor(0.5s);
      const Rect box = OnScreen(_overlay.ShownTooltip().Box());
      const Rect aim = OnScreen(target);
      EXPECT_FALSE(box.Overlaps(aim));
      EXPECT_TRUE(screen.Contains(box.Min) && screen.Contains(box.Max));
      // The distance on the side where the box is comes out positive, the opposite side's
      // negative, so the largest is the gap. With the target at y 100 to 200 and the box above it
      // at 230 to 300, the heights give 30 and -200, and 30 counts.
      const float gap = std::max({box.Min.y - aim.Max.y, aim.Min.y - box.Max.y, box.Min.x - aim.Max.x});
      // The reach is in canvas units and the gap in pixels. A target 160 units wide that covers 80
      // pixels gives 0.5. The half pixel added below leaves room for rounding.
      const float pixelsPerUnit = aim.Size().x / target.Size().x;
      EXPECT_LE(gap, Tooltip::kPointerReach * pixelsPerUnit + 0.5f);
      // Each round adds its button under the same name, so the old one has to go before the next
      // lookup by that name.
      _screen.Find("target")->Destroy();
    }
  }
}

// A band over the side that the box would take, and one under the target, where the box has no room anyway.
TEST_F(OverlayTest, TheBoxLeavesInSightWhatItIsToldToAndItsTarget) {
  const Node& target = Target(Anchor::Bottom, {0, 300});
  const Node& above = _screen.AddChild("above", At(Anchor::Bottom, {0, 560}, {1000, 200}));
  const Node& below = _screen.AddChild("below", At(Anchor::Bottom, {0, 100}, {1000, 120}));
  for (const TooltipType type : {TooltipType::InstructionsOnTop, TooltipType::InstructionsUnder}) {
    _overlay.ShowHint({.Text = "A text that is long enough to need a second line, and a third one too.",
                       .At = Following(target),
                       .ShowPointer = true,
                       .TargetSize = target.Size(),
                       .LeaveInSight = {above, below},
                       .Type = type});
    RunFor(0.5s);
    const Rect box = OnScreen(_overlay.ShownTooltip().Box());
    for (const Node* node : {&target, &above, &below})
      EXPECT_FALSE(box.Overlaps(OnScreen(*node))) << node->Name();
    const Rect screen{{0, 0}, Screen::Size()};
    EXPECT_TRUE(screen.Contains(box.Min) && screen.Contains(box.Max));
  }
}

// The hand points at the button that the spotlight blocks, which shows that pointing at something
// doesn't open it to taps. Once the target is destroyed the blocker goes, and the hand with it,
// although the button that the hand follows is still there.
TEST_F(OverlayTest, ASpotlightLetsTapsThroughOnlyAtItsTargetAndGoesWithIt) {
  Node& target = Target(Anchor::Bottom, {-200, 150});
  const Node& other = Target(Anchor::Bottom, {0, 150});
  _overlay.ShowHint({.At = Following(target), .Highlight = HighlightType::RoundWithBlocker});
  _overlay.ShowHand(Following(other), true, HandState::Tap);
  RunFrames(2);
  EXPECT_EQ(&Meets(target)->GetNode(), &target);
  EXPECT_NE(&Meets(other)->GetNode(), &other);
  EXPECT_LT(glm::distance(_overlay.HandIndicator().Fingertip().Position(), other.Position()), 1e-3);

  target.Destroy();
  RunFrames(2);
  EXPECT_EQ(&Meets(other)->GetNode(), &other);
  EXPECT_EQ(_overlay.HandIndicator().State(), HandState::None);
}

TEST_F(OverlayTest, TheFullBlockerTakesAnyTapUntilTheDoneSignal) {
  const Node& button = Target(Anchor::Center, {});
  int taps = 0;
  _overlay.ShowHint({.Highlight = HighlightType::FullBlocker,
                     .DoneAction = &GameActionsFlags::MatchMade(),
                     .ButtonDismiss = [&] { ++taps; }});
  // The tap lands far from the button, near a corner of the screen. The blocker reports it through
  // ButtonDismiss but stays up. Only the signal takes it away, at once and without a frame, and
  // the count of 0 shows that no subscription is left on the signal.
  Input::Current().Push(TouchEvent{TouchEvent::Kind::Down, 0, {20, 20}});
  Input::Current().Push(TouchEvent{TouchEvent::Kind::Up, 0, {20, 20}});
  RunFrames(2);
  EXPECT_EQ(taps, 1);
  EXPECT_NE(&Meets(button)->GetNode(), &button);

  GameActionsFlags::MatchMade().Invoke();
  EXPECT_EQ(&Meets(button)->GetNode(), &button);
  EXPECT_EQ(GameActionsFlags::MatchMade().Count(), 0u);
}

}  // namespace
}  // namespace Vaskel
