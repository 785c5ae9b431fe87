/*
 * Plays levels through the test fixture and checks what the game screen shows around the board:
 * the compass, the stage bar, the stars and the banner. Touches go in through the input queue, and
 * time moves only as the tests run frames. The last test uses the bare engine to try the sliding
 * pages on their own.
 */
#include "board/shape/shape_displayer.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/level_test.h"
#include "ui/game/compass_holder.h"
#include "ui/game/idle_horizontal_presenter.h"
#include "ui/game/level_number_progress.h"
#include "ui/game/stars_timer_slider.h"
#include "ui/game/view_game.h"
#include "ui/kit/readouts.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

class GameView : public LevelTest {
 protected:
  static Button& Compass() { return *Get<CompassHolder>().GetNode().GetComponentInChildren<Button>(); }
  void Touch(TouchEvent::Kind kind, Vec2 position) {
    Input::Current().Push({.What = kind, .Position = position});
    // The event is only queued by the push; the frames let the game act on it before the next one
    // comes.
    RunFrames(2);
  }
};

TEST_F(GameView, TheCompassLightsAfterADragAndIsAbsentFromTheFirstLevel) {
  StartLevel(1);
  Get<CompassHolder>().Rebase();
  EXPECT_FALSE(Compass().GetNode().IsActiveInHierarchy());

  StartLevel(2);
  Touch(TouchEvent::Kind::Down, {20, 500});
  Touch(TouchEvent::Kind::Move, {90, 540});
  Touch(TouchEvent::Kind::Up, {90, 540});
  // Right after the finger lifts, the compass is still off; it lights within the 2 seconds that
  // follow.
  EXPECT_FALSE(Compass().IsInteractable());
  RunFor(2s);
  ASSERT_TRUE(Compass().IsInteractable());
  EXPECT_GT(Get<ShapeDisplayer>().CheckStableAngle().Angle, 1);
  Compass().Submit();
  RunFor(2s);
  // Submitting turns the shape back to within one degree, and the compass goes out again.
  EXPECT_LT(Get<ShapeDisplayer>().CheckStableAngle().Angle, 1);
  EXPECT_FALSE(Compass().IsInteractable());
}

TEST_F(GameView, StarsAndStageBulletsFollowTheLevel) {
  UseSmallLevels(3);
  StartLevel(2);
  ClearStage();
  RunFor(3s);
  const auto& stages = *Get<LevelNumberProgress>().GetNode().GetComponentInChildren<kit::BarWidget>();
  EXPECT_FLOAT_EQ(stages.Value(), 0.75f);
  Get<LevelNumberProgress>().UpdateVisuals(0, 1);
  EXPECT_FALSE(stages.GetNode().IsActiveInHierarchy());

  // Dividing the remaining time by 0.4 makes it 40% of the level's duration, which is enough for
  // two of the three stars.
  Timer().CurrentLevelDuration = Timer().RemainingTime() / 0.4f;
  RunFrames(1);
  const auto stars = UIManager::GetScreen<ViewGame>().GetNode().GetComponentsInChildren<TimerStarStep>();
  EXPECT_TRUE(stars[0]->IsOn() && stars[1]->IsOn() && !stars[2]->IsOn());
}

TEST_F(GameView, TheBannerIsUpOnlyDuringALevel) {
  StartLevel(2);
  EXPECT_EQ(PluginCalls("ShowBanner"), 1);
  EXPECT_EQ(PluginCalls("HideBanner"), 0);
  Levels().DropGameGoHome();
  RunFor(2s);
  // The count was 0 during the level, so this one call comes from going home.
  EXPECT_EQ(PluginCalls("HideBanner"), 1);
  EXPECT_FALSE(UIManager::GetScreen<ViewGame>().GetNode().IsActiveSelf());
}

using Carousel = EngineTest;

TEST_F(Carousel, AlternatesOnlyTheVisiblePagesAndRestsOnASingleOne) {
  Node& frame = Root().AddChild("Frame", Centered({}, {400, 200}));
  // B is hidden from the start, so the slides go between A and C only.
  const std::vector pages{&frame.AddChild("A"), &frame.AddChild("B").SetActive(false), &frame.AddChild("C")};
  auto& carousel = frame.Add<IdleHorizontalPresenter>(pages);
  carousel.Setup();
  RunFor(0.6s);
  // A page that slid out rests one frame width, 400, to the left.
  EXPECT_NEAR(pages[0]->LocalPosition().x, -400, 0.1);
  EXPECT_NEAR(pages[2]->LocalPosition().x, 0, 0.1);
  RunFor(1s);
  EXPECT_NEAR(pages[0]->LocalPosition().x, 0, 0.1);

  // In the middle of a slide.
  RunFor(0.7s);
  // C disappears halfway through its slide; after a new Setup the page that remains must end
  // exactly at 0 and stay there.
  pages[2]->SetActive(false);
  carousel.Setup();
  RunFor(3s);
  EXPECT_EQ(pages[0]->LocalPosition().x, 0);
}

}  // namespace
}  // namespace Vaskel
