/*
 * Checks how screens are opened and closed through UIManager on a launched game. An opening is a
 * task that pushes its screen a frame later, runs the caller's set-up when it shows, and can
 * deliver a result after the close. The tests follow that path frame by frame, with state locks
 * and the names on the stack as evidence. Those played in a level also check that popups pause it
 * and hand it back properly.
 */
#include "ui/screens/ui_manager.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/game_test.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/home/view_main_menu.h"
#include "ui/kit/kit.h"
#include "ui/screens/add_screen.h"
#include "ui/screens/popup_screen.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel::Probes {

// Makes two inherited members public for the tests and counts shows and closes. Both overrides
// call the base first, so the normal popup behaviour stays in place.
class Probe : public PopupScreen {
 public:
  using PopupScreen::_preventCloseSeconds;
  using PopupScreen::Result;

  int Shows = 0, Closes = 0;

 protected:
  void OnBuild() override { BuildFrame({}); }
  void OnShowScreen() override {
    PopupScreen::OnShowScreen();
    ++Shows;
  }
  void OnClosed() override {
    PopupScreen::OnClosed();
    ++Closes;
  }
};

// Openings pick a screen by its type, so each role needs a class of its own. Unlisted is never
// registered, which makes opening it fail.
class Lower : public Probe {};
class Upper : public Probe {};
class LeftTab : public BaseMenuScreen {};
class RightTab : public BaseMenuScreen {};
class Unlisted : public BaseMenuScreen {};

namespace {

using testing::ElementsAre;

class UIManagerTest : public GameTest {
 protected:
  // The setting has to be stored before Launch, and the stack can be fetched only after it. The
  // screens are then found by node name, which matches their class name.
  UIManagerTest() {
    _ports.Settings.Set("LEVEL_INDEX", 1);
    Launch();
    Node& screens = Stack().GetNode();
    _lower = &AddPopup<Lower>(screens);
    _upper = &AddPopup<Upper>(screens);
    AddView<LeftTab>(screens, {.Role = ScreenRole::Tab});
    AddView<RightTab>(screens, {.Role = ScreenRole::Tab});
    for (const char* name : {"Lower", "Upper", "LeftTab", "RightTab"}) {
      Stack().Register(*screens.Find(name)->GetComponent<BaseScreen>());
    }
    Settle();
  }

  static ScreenManager& Stack() { return ServiceLocator::Get<ScreenManager>(); }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : Stack().Breadcrumbs()) names.push_back(entry.screen->GetNode().Name());
    return names;
  }
  void Settle() { RunFor(0.5s); }
  template <class T>
  void Open() {
    // The task is dropped, but the opening goes on by itself while Settle runs the frames.
    UIManager::ShowScreen<T>();
    Settle();
  }
  void PressBack() {
    Input::Current().Push(Key::Back);
    Settle();
  }
  void StartLevel() {
    Enter(States().StartingReset);
    // A fatal failure leaves just this helper; the test that called it carries on.
    ASSERT_TRUE(RunUntil([] { return States().IsIn(States().ActivePlay); }));
    Settle();
  }

  Lower* _lower = nullptr;
  Upper* _upper = nullptr;
};

TEST_F(UIManagerTest, AnOpeningPushesAfterOneFrameAndShowsAfterTwoUnderItsLock) {
  GameStateEventSO state("Test");
  int setUps = 0;
  const Task<> opening = UIManager::ShowScreen<Lower>([&](Lower&) { ++setUps; }, {.StateLock = &state});
  // The lock is not taken at the call but with the push one frame later, and it is released once
  // the screen shows.
  EXPECT_TRUE(state.CanFinish());
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu"));

  RunFrames(1);
  EXPECT_FALSE(opening.IsRunning());
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu", "Lower"));
  EXPECT_FALSE(state.CanFinish());
  EXPECT_EQ(setUps, 0);

  RunFrames(1);
  EXPECT_EQ(setUps, 1);
  EXPECT_TRUE(state.CanFinish());

  // A screen already in sight needs no second frame: it is pushed and shown in one, and the empty
  // callback takes the place of the earlier one.
  UIManager::ShowScreen<Lower>({}, {.StateLock = &state});
  RunFrames(1);
  EXPECT_TRUE(Logged("is already active Lower"));
  EXPECT_EQ(_lower->Shows, 2) << "one that is in sight opens in the frame of its push";
  EXPECT_EQ(setUps, 1) << "the earlier opener's callback is dropped";
  EXPECT_TRUE(state.CanFinish());
}

TEST_F(UIManagerTest, TheAwaiterGetsTheResultOnTheFrameAfterTheClose) {
  GameStateEventSO state("Test");
  const auto answer = UIManager::ShowScreenWithResponse<Lower, YesNoResult>(
      [](Lower& popup) { popup.Result = std::make_shared<YesNoResult>(true); }, {.StateLock = &state});
  // When a result is awaited the lock holds from the call itself until the answer is delivered,
  // one frame after the close.
  EXPECT_FALSE(state.CanFinish());
  Settle();
  _lower->TriggerHide();
  EXPECT_TRUE(answer.IsRunning());
  EXPECT_FALSE(state.CanFinish());

  RunFrames(1);
  ASSERT_FALSE(answer.IsRunning());
  EXPECT_TRUE(answer.await_resume()->Accepted);
  EXPECT_TRUE(answer.await_resume()->Handled);
  EXPECT_TRUE(state.CanFinish());
}

TEST_F(UIManagerTest, AWrongResultOrAnUnlistedScreenFailsOnlyThatOpening) {
  UIManager::ShowScreen<Unlisted>();
  // The set-up leaves a result of the wrong type and closes at once, so the cast fails when the
  // answer is handed over. Both faults are collected, and neither opening leaves anything on the
  // stack.
  UIManager::ShowScreenWithResponse<Lower, YesNoResult>([](Lower& popup) {
    popup.Result = std::make_shared<HandledResult>();
    popup.TriggerHide();
  });
  Settle();
  EXPECT_THAT(TakeFaults(),
              ElementsAre(testing::HasSubstr("'Unlisted' does not exist"), testing::HasSubstr("cast")));
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu"));
}

TEST_F(UIManagerTest, OpeningsOfOneFrameFollowEachOther) {
  UIManager::ShowScreen<Lower>();
  UIManager::ShowScreen<Upper>();
  // One push is made per frame, because the stack ignores a push while a change is pending. Lower
  // goes in on the first frame and Upper on the second.
  RunFrames(1);
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu", "Lower"));
  RunFrames(1);
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu", "Lower", "Upper"));
  RunFrames(1);
  EXPECT_EQ(_lower->Shows, 1);
  EXPECT_EQ(_upper->Shows, 1);
}

TEST_F(UIManagerTest, AScreenOpenedAsItFadesOutComesBackAndLaterOpeningsWaitForIt) {
  Open<Lower>();
  _lower->TriggerHide();
  // Asked for during the fade out, before any frame has run. Upper must wait, or it would land
  // below the returning screen.
  const auto again = UIManager::ShowScreenWithResponse<Lower>();
  UIManager::ShowScreen<Upper>();
  Settle();
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu", "Lower", "Upper"));
  EXPECT_TRUE(_lower->GetNode().IsActiveSelf());
  EXPECT_TRUE(again.IsRunning());
}

TEST_F(UIManagerTest, ACloseRemovesTheScreenThatAskedOnceOnAnyFrameOfItsOpening) {
  // Tries a close after 1 to 19 frames, from just after the push until well into the opening.
  // Asking twice must still report one hide.
  for (int frames = 1; frames < 20; ++frames) {
    SCOPED_TRACE(frames);
    int hidden = 0;
    UIManager::ShowScreen<Lower>({}, {.OnHide = [&](const HideResult&) { ++hidden; }});
    UIManager::ShowScreen<Upper>();
    RunFrames(frames);
    _lower->TriggerHide();
    _lower->TriggerHide();
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_THAT(Names(), ElementsAre("ViewMainMenu", "Upper"));
    EXPECT_FALSE(_lower->GetNode().IsActiveSelf());

    PressBack();
    // A fatal check, since the next round needs a stack holding nothing but the menu.
    ASSERT_THAT(Names(), ElementsAre("ViewMainMenu"));
    EXPECT_TRUE(UIManager::GetScreen<ViewMainMenu>().PlayButton->IsInteractable());
  }
}

TEST_F(UIManagerTest, ARootDismissesEverythingAndReleasesWhoeverWaits) {
  // A minimum time of an hour shows that dismissal by a root does not wait for it.
  _lower->_preventCloseSeconds = 1h;
  const auto shown = UIManager::ShowScreenWithResponse<Lower>();
  const auto sameScreen = UIManager::ShowScreenWithResponse<Lower>();
  Open<LeftTab>();
  GameStateEventSO state("Test");
  // Still waiting for its push when the main menu is opened, so even an opening that has not shown
  // yet must be released with its lock.
  const auto justPushed = UIManager::ShowScreenWithResponse<Upper>({}, {.StateLock = &state});
  Open<ViewMainMenu>();

  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu"));
  EXPECT_FALSE(shown.IsRunning() || sameScreen.IsRunning() || justPushed.IsRunning());
  EXPECT_TRUE(state.CanFinish());
  EXPECT_EQ(_lower->Closes, 1);
  EXPECT_FALSE(_lower->GetNode().IsActiveSelf() || _upper->GetNode().IsActiveSelf());
}

TEST_F(UIManagerTest, TabsReplaceEachOtherAndTheBottomMenuStandsBetweenThemAndPopups) {
  // Repeated so that tabs piling up would show in the names.
  for (int round = 0; round < 3; ++round) {
    Open<LeftTab>();
    Open<RightTab>();
  }
  Open<Lower>();
  EXPECT_THAT(Names(), ElementsAre("ViewMainMenu", "RightTab", "Lower"));

  const std::size_t menu = Get<BottomNavigationMenu>().GetNode().SiblingIndex();
  EXPECT_GT(menu, UIManager::GetScreen<RightTab>().GetNode().SiblingIndex());
  EXPECT_LT(menu, _lower->GetNode().SiblingIndex());
}

TEST_F(UIManagerTest, TheBackKeyWaitsForTheMinimumTimeAndDoesNotReachThroughAnOverlay) {
  _lower->_preventCloseSeconds = 2s;
  Open<Lower>();
  PressBack();
  EXPECT_TRUE(_lower->IsOpen());

  // With the two seconds over, the blocker alone can be what stops the next press.
  _ports.Clock.Advance(2s);
  Node& blocker = Get<UIManager>().OnTopCanvas().AddChild<TouchArea>("Blocker", Fill()).GetNode();
  PressBack();
  EXPECT_TRUE(_lower->IsOpen());

  blocker.SetActive(false);
  PressBack();
  EXPECT_FALSE(_lower->IsOpen());
  EXPECT_TRUE(States().IsIn(States().Menu));
}

TEST_F(UIManagerTest, ADelayedCloseDoesNotReachALaterOpening) {
  Open<Lower>();
  _lower->HideScreenLater(0.5s);
  // Half a second is 30 frames, so the popup is still open on the 29th and gone on the next.
  RunFrames(29);
  EXPECT_TRUE(_lower->IsOpen());
  RunFrames(1);
  EXPECT_FALSE(_lower->IsOpen());

  // Asked of a closed popup. Opening takes 0.5 s and the wait another second, so the due time
  // passes while the new opening is in sight.
  _lower->HideScreenLater(1s);
  Open<Lower>();
  RunFor(1s);
  EXPECT_TRUE(_lower->IsOpen());
}

// The level never resumes under the lower one, not even for the frames that a pause takes.
TEST_F(UIManagerTest, TheLevelStaysPausedUntilTheLastPopupHasClosed) {
  StartLevel();
  int continues = 0, plays = 0;
  // Counting the events catches a resume that lasts a few frames, which a look at the final state
  // would miss.
  States().StartingContinue.SubscribeBegin(_lower, [&] { ++continues; });
  States().ActivePlay.SubscribePrepare(_lower, [&] { ++plays; });
  Open<Lower>();
  Open<Upper>();
  EXPECT_TRUE(States().IsIn(States().Pause));

  PressBack();
  EXPECT_EQ(continues, 0);
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(States().IsIn(States().Pause));

  PressBack();
  EXPECT_EQ(continues, 1);
  EXPECT_TRUE(States().IsIn(States().ActivePlay));
}

TEST_F(UIManagerTest, APopupThatClosesAtOnceLeavesTheLevelRunning) {
  StartLevel();
  UIManager::ShowScreen<Lower>([](Lower& popup) { popup.TriggerHide(); });
  Settle();
  EXPECT_TRUE(States().IsIn(States().ActivePlay));

  UIManager::ShowScreen<Lower>();
  // After two frames the popup has just been shown, so this close comes later than the one made
  // inside the set-up above.
  RunFrames(2);
  _lower->TriggerHide();
  Settle();
  EXPECT_TRUE(States().IsIn(States().ActivePlay));
}

// A popup that gives way to another leaves it the pause; one that closes as the level goes elsewhere leaves
// the level to that.
TEST_F(UIManagerTest, ADismissedPopupLeavesThePauseToTheNextAndTheEndOfTheLevelClosesTheRest) {
  StartLevel();
  Open<Lower>();
  // No frame runs between the dismissal and the next opening, so the level gets no gap in which to
  // resume.
  _lower->Dismiss();
  UIManager::ShowScreen<Upper>();
  Settle();
  EXPECT_TRUE(_upper->IsOpen());
  EXPECT_TRUE(States().IsIn(States().Pause));

  Open<Lower>();
  States().GoToState(States().GameEnded);
  // The state has already moved on, so this close must not send the level back into play.
  _lower->TriggerHide();
  RunFrames(1);
  EXPECT_FALSE(_upper->IsOpen());
  Settle();
  EXPECT_TRUE(States().IsIn(States().GameEnded));
}

TEST_F(UIManagerTest, TheStackDoesNotGrowFromLevelToLevel) {
  for (int round = 0; round < 2; ++round) {
    StartLevel();
    // Left open on purpose: starting the next level has to clear it away. The second round would
    // reveal anything the first one left behind.
    Open<Lower>();
    StartLevel();
    EXPECT_THAT(Names(), ElementsAre("ViewGame"));

    Enter(States().GameEnded);
    Open<Lower>();
    Open<Upper>();
    Enter(States().Menu);
    Settle();
    EXPECT_THAT(Names(), ElementsAre("ViewMainMenu"));
    EXPECT_FALSE(_lower->GetNode().IsActiveSelf() || _upper->GetNode().IsActiveSelf());
  }
}

}  // namespace
}  // namespace Vaskel::Probes
