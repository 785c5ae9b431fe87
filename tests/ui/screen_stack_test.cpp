/*
 * Drives the screen stack frame by frame and checks its order, its fades and who takes touches. A
 * push enters the breadcrumbs at once, but the screen becomes active in the next pass and takes
 * touches when its fade has ended. The tests therefore count frames between a request and its
 * effect. They share two fading screens, A and B, and add others where a special kind is needed.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"
#include "ui/stack/transitions.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class ScreenStackTest : public EngineTest {
 protected:
  // The 0.1 s fades of AddFading last six frames at 60 frames a second; change the two together.
  static constexpr int kFadeFrames = 6;

  ScreenStackTest() { RunFrames(1); }

  template <class T, class... Args>
  T& Add(std::string name, Args... args) {
    T& screen = _stack.GetNode().AddChild<T>(std::move(name), {}, args...);
    _stack.Register(screen);
    return screen;
  }
  FadeScreen& AddFading(std::string name) { return Add<FadeScreen>(std::move(name), 0.1s, 0.1s); }

  // One frame applies the push and six fade it in, so touches arrive on the seventh; the eighth is
  // spare.
  void ShowAndSettle(BaseScreen& screen) {
    _stack.Show(&screen);
    RunFrames(kFadeFrames + 2);
  }
  // Lists the stack from the bottom up, with the newest entry of the highest layer last.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _stack.Breadcrumbs()) names.push_back(entry.screen->GetNode().Name());
    return names;
  }
  static bool IsActive(const BaseScreen& screen) { return screen.GetNode().IsActiveSelf(); }
  static bool TakesTouches(const BaseScreen& screen) {
    return screen.GetNode().GetComponent<CanvasGroup>()->Interactable;
  }

  // Must stay declared before the two screens, because their initialisers already register with
  // it.
  ScreenManager& _stack = Root().AddChild<ScreenManager>("Screens");
  FadeScreen& _a = AddFading("A");
  FadeScreen& _b = AddFading("B");
};

TEST_F(ScreenStackTest, APushIsAppliedByTheNextPassAndTakesTouchesWhenItsFadeEnds) {
  _stack.Show("A");
  _stack.Show("B");
  EXPECT_THAT(Names(), ElementsAre("A")) << "a push is ignored while a change is pending";
  EXPECT_FALSE(IsActive(_a));

  RunFrames(1);
  EXPECT_EQ(_stack.Current(), &_a);
  // With the frame of the pass this makes six, one short of the end of the fade.
  RunFrames(kFadeFrames - 1);
  EXPECT_FALSE(TakesTouches(_a));
  RunFrames(1);
  EXPECT_TRUE(TakesTouches(_a));

  _stack.Show("A");
  EXPECT_THAT(Names(), ElementsAre("A"));
  EXPECT_FALSE(_stack.IsChangePending());
}

TEST_F(ScreenStackTest, HideIsIgnoredDuringTheFadeButRemoveIsNot) {
  _stack.Show("A");
  // One frame for the pass and one of fading, so Hide arrives in the middle of the fade.
  RunFrames(2);
  _stack.Hide();
  RunFrames(1);
  EXPECT_EQ(_stack.Current(), &_a);

  _stack.Remove(_a);
  RunFrames(1);
  EXPECT_EQ(_stack.Current(), nullptr);
  RunFrames(kFadeFrames);
  EXPECT_FALSE(IsActive(_a));
  EXPECT_FALSE(TakesTouches(_a));
}

TEST_F(ScreenStackTest, ALowerLayerWaitsBelowAHigherOne) {
  // B is pushed later but keeps its lower layer, so it is filed under A and stays inactive until A
  // leaves.
  _a.layerPriority = LayerPriority::Popup;
  ShowAndSettle(_a);
  ShowAndSettle(_b);
  EXPECT_THAT(Names(), ElementsAre("B", "A"));
  EXPECT_FALSE(IsActive(_b));

  _stack.Hide();
  RunFrames(1);
  EXPECT_EQ(_stack.Current(), &_b);
  EXPECT_GT(_a.GetNode().SiblingIndex(), _b.GetNode().SiblingIndex()) << "it goes out in front";
}

TEST_F(ScreenStackTest, ACoveredScreenIsShownAnewOnlyIfItWasHidden) {
  int shows = 0;
  _a.onShow.Subscribe(&_a, [&] { ++shows; });
  ShowAndSettle(_a);
  // The order of the rounds matters, as the count carries over: it stays at 1 while A remains
  // visible under B, then reaches 2 once B has really hidden it.
  for (const bool hides : {false, true}) {
    _b.hideCurrent = hides;
    ShowAndSettle(_b);
    EXPECT_EQ(IsActive(_a), !hides);
    EXPECT_FALSE(TakesTouches(_a));

    _stack.Hide();
    RunFrames(kFadeFrames + 2);
    EXPECT_TRUE(TakesTouches(_a));
    EXPECT_EQ(shows, hides ? 2 : 1);
  }
}

TEST_F(ScreenStackTest, HideRemovesOnlyTheLastEntryAndAPushWaitsForTheFadeOut) {
  ShowAndSettle(_a);
  ShowAndSettle(_b);
  // A is now in the stack twice, so Hide must take off one entry and not each one of that screen.
  ShowAndSettle(_a);
  _stack.Hide();
  RunFrames(1);
  EXPECT_THAT(Names(), ElementsAre("A", "B"));

  _stack.Show("A");
  // The fade out began in the pass before the push. Five more frames leave no current screen, and
  // the sixth completes the fade and lets A in.
  RunFrames(kFadeFrames - 1);
  EXPECT_EQ(_stack.Current(), nullptr);
  RunFrames(1);
  EXPECT_EQ(_stack.Current(), &_a);
}

TEST_F(ScreenStackTest, APushThatIsRemovedBeforeItsPassGivesTheTouchesBack) {
  ShowAndSettle(_a);
  _stack.Show("B");
  // No frame runs between the push and the removal, so B never becomes active, yet A must still
  // end up with its touches.
  _stack.Remove(_b);
  RunFrames(1);
  EXPECT_FALSE(IsActive(_b));
  EXPECT_TRUE(TakesTouches(_a));
}

TEST_F(ScreenStackTest, HideAllAndShowLeavesOneScreen) {
  BaseScreen& last = Add<BaseScreen>("Last");
  // Keeps A active beneath B, so that two visible screens have to go.
  _b.hideCurrent = false;
  ShowAndSettle(_a);
  ShowAndSettle(_b);
  _stack.HideAllAndShow("Last");
  RunFrames(kFadeFrames + 2);
  EXPECT_THAT(Names(), ElementsAre("Last"));
  EXPECT_TRUE(TakesTouches(last));
  EXPECT_FALSE(IsActive(_a) || IsActive(_b));
}

TEST_F(ScreenStackTest, ACopyIsDestroyedOnceItHasGone) {
  _a.buildCopy = [](Node& parent) -> BaseScreen& { return parent.AddChild<FadeScreen>("", {}, 0.1s, 0.1s); };
  // A handle is used because it turns false when the copy is destroyed, where a reference would
  // dangle. The builder gives no name; the copy is named after A.
  const Handle<FadeScreen> copy = _stack.ShowPopup<FadeScreen>("A");
  EXPECT_EQ(copy->GetNode().Name(), "A (3)");
  RunFrames(kFadeFrames + 2);
  _stack.Hide();
  RunFrames(kFadeFrames + 2);
  EXPECT_FALSE(copy);
}

TEST_F(ScreenStackTest, EveryTransitionSettlesAndGoes) {
  auto& message = Add<Popup>("Popup");
  message.GetNode().AddChild("Dim");
  message.GetNode().AddChild("Box");
  auto& animated = Add<AnimatorScreen>("Animator");
  animated.animator = &animated.GetNode().Add<Animator>();
  // The length of 0.3 s lies between the two checks below: still moving at 0.2 s and settled by
  // 0.6 s. Any screen added to the list has to fit these times too.
  animated.animator->AddState("In", AnimationClip().Lasting(0.3s))
      .AddState("Out", AnimationClip().Lasting(0.2s));
  animated.animationIn = "In";
  animated.animationOut = "Out";

  const std::vector<BaseScreen*> screens{&message, &animated, &Add<VaskelPopupScreen>("Sinking"),
                                         &Add<SimpleTweenScreen>("Growing"),
                                         &Add<TweenedScreen>("Scattered")};
  for (BaseScreen* screen : screens) {
    SCOPED_TRACE(screen->GetNode().Name());
    _stack.Show(screen);
    RunFor(0.2s);
    EXPECT_TRUE(screen->IsTransitioning());
    RunFor(0.4s);
    EXPECT_TRUE(TakesTouches(*screen));
    _stack.Hide();
    RunFor(0.6s);
    EXPECT_FALSE(IsActive(*screen));
  }
}

TEST_F(ScreenStackTest, WithoutTouchModeTheSelectionReturnsWithItsScreen) {
  _stack.touchMode = false;
  auto& first = _a.GetNode().AddChild<Button>("First");
  auto& second = _a.GetNode().AddChild<Button>("Second");
  ShowAndSettle(_a);
  EXPECT_EQ(Selectable::Selected(), &first);

  // Moves the selection off the first button, so that its return can be told from the default
  // choice made on showing.
  Selectable::Select(&second);
  ShowAndSettle(_b);
  EXPECT_EQ(Selectable::Selected(), nullptr);
  _stack.Hide();
  RunFrames(kFadeFrames + 2);
  EXPECT_EQ(Selectable::Selected(), &second);
}

TEST_F(ScreenStackTest, MistakesAreNamed) {
  // The manager is already registered by the fixture, which is why registering it again throws.
  EXPECT_EQ(&ServiceLocator::Get<ScreenManager>(), &_stack);
  EXPECT_THAT([&] { _stack.Show("C"); },
              ThrowsMessage<std::out_of_range>(
                  StrEq("ScreenManager: Show failed. Screen with name 'C' does not exist.")));
  EXPECT_THROW(_stack.Show(nullptr), std::out_of_range);
  EXPECT_THROW(ServiceLocator::Register(_stack), std::logic_error);
  EXPECT_THROW(ServiceLocator::Get<Button>(), std::out_of_range);
  EXPECT_THROW(ServiceLocator(), std::logic_error);
}

}  // namespace
}  // namespace Vaskel
