/*
 * Checks the order and timing of the state machine's transitions. Entering a state runs its
 * prepare subscribers, then its begin subscribers in a later frame, and locks on a state hold the
 * machine back. The fixture subscribes to both stages and notes each with a frame number, so most
 * tests compare one list of texts. Since subscribers run in the order they subscribed, it matters
 * whether a test adds its own before or after NoteStages.
 */
#include "core/state/state_machine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/services_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

// Notes each stage with its frame, counted from the test's start.
class StateMachineTest : public ServicesTest, public Object {
 public:
  void Note(std::string_view what) { _stages.push_back(fmt::format("{} {}", Time::Frame() - _start, what)); }
  void OnStage(GameStateEventSO& state) { Note(state.Name()); }

  // Waits one frame before it takes the lock, as a screen might that opens only after prepare.
  Task<> LockForFrames(GameStateEventSO& state, int frames) {
    co_await NextFrame();
    state.IncrementLock("screen");
    co_await DelayFrames(frames);
    state.DecrementLock("screen");
  }

 protected:
  StateMachineTest() { Config().Build.DebugBuild = true; }

  void NoteStages(std::initializer_list<GameStateEventSO*> states) {
    // Frames are counted from here, so a transition should be asked for in the same frame.
    _start = Time::Frame();
    for (GameStateEventSO* state : states) {
      state->SubscribePrepare(this, [this, state] { Note("prepare " + state->Name()); });
      state->SubscribeBegin(this, [this, state] { Note("begin " + state->Name()); });
    }
  }

  StateMachine& _machine = States();
  GameStateEventSO& _menu = _machine.Menu;
  GameStateEventSO& _pause = _machine.Pause;
  std::int64_t _start = 0;
  std::vector<std::string> _stages;
};

TEST_F(StateMachineTest, OnlyTheFirstTransitionPreparesAtOnceAndEachStageTakesAFrame) {
  NoteStages({&_menu});
  Enter(_menu, true);
  // The flag given to Enter belongs to that transition alone; the next one without it clears it.
  EXPECT_TRUE(_menu.Flag());
  Enter(_menu);
  EXPECT_FALSE(_menu.Flag());
  EXPECT_THAT(_stages, ElementsAre("0 prepare Menu", "1 begin Menu", "2 prepare Menu", "3 begin Menu"));
}

TEST_F(StateMachineTest, TransitionsAskedForDuringAnotherWaitTheirTurn) {
  NoteStages({&_menu, &_pause, &_machine.GameEnded});
  // The first transition prepares inside GoToState, so Pause is asked for before the GameEnded
  // below and goes first. Neither request is lost, and each waits until the one before it has
  // begun.
  _menu.SubscribePrepare(this, [this] { _machine.GoToState(_pause); });
  _machine.GoToState(_menu);
  _machine.GoToState(_machine.GameEnded);
  RunFrames(10);
  EXPECT_THAT(_stages, ElementsAre("0 prepare Menu", "1 begin Menu", "3 prepare Pause", "4 begin Pause",
                                   "6 prepare GameEnded", "7 begin GameEnded"));
  EXPECT_TRUE(Logged("State machine transition conflict fromMenu to Pause. Waiting to finish"));
}

TEST_F(StateMachineTest, ATransitionAskedForFromBeginLetsTheOtherHandlersRunFirst) {
  // Subscribed before NoteStages, so it runs ahead of the noting handler. If the transition ran at
  // once, "prepare Pause" would be noted before "begin Menu".
  _menu.SubscribeBegin(this, [this] { _machine.GoToState(_pause); });
  NoteStages({&_menu, &_pause});
  _machine.GoToState(_menu);
  RunFrames(5);
  EXPECT_THAT(_stages, ElementsAre("0 prepare Menu", "1 begin Menu", "2 prepare Pause", "3 begin Pause"));
  EXPECT_FALSE(Logged("conflict"));
}

TEST_F(StateMachineTest, ALockTakenAFrameAfterPrepareStillHoldsBeginBack) {
  NoteStages({&_menu});
  // Prepare is at frame 0, the lock is taken at 1 and released three frames later at 4, and begin
  // follows at 5.
  _menu.SubscribePrepare(this, [this] { LockForFrames(_menu, 3); });
  Enter(_menu);
  EXPECT_THAT(_stages, ElementsAre("0 prepare Menu", "5 begin Menu"));
}

TEST_F(StateMachineTest, EveryHoldOfALockKeepsTheMachineInItsState) {
  Enter(_menu);
  _menu.IncrementLock("powerups");
  _menu.IncrementLock("powerups");
  _machine.GoToState(_pause);
  // Holds are counted for each key. Releasing "screen", which this test never took, frees nothing,
  // and the first release of "powerups" leaves one hold. Only after the second can the machine
  // leave.
  for (const char* key : {"screen", "powerups", "powerups"}) {
    RunFrames(3);
    EXPECT_TRUE(_machine.IsIn(_menu));
    _menu.DecrementLock(key);
  }
  RunFrames(1);
  EXPECT_TRUE(_machine.IsIn(_pause));
  EXPECT_FALSE(Logged("Locks already 0"));
  _menu.DecrementLock("powerups");
  EXPECT_TRUE(Logged("Locks already 0. wanted to decrease"));
}

TEST_F(StateMachineTest, AFailingSubscriberDoesNotBlockLaterTransitions) {
  _menu.SubscribePrepare(this, [] { throw std::runtime_error("broken"); });
  NoteStages({&_menu, &_pause});
  _machine.GoToState(_menu);
  Enter(_pause);
  // The exception ends the Menu transition before the later subscriber is reached, so nothing is
  // noted for Menu. Pause still goes through, one frame later than a first transition would.
  EXPECT_THAT(_stages, ElementsAre("1 prepare Pause", "2 begin Pause"));
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(StateMachineTest, AMethodSubscribesToOneStageOfAState) {
  _start = Time::Frame();
  _menu.SubscribePrepare(this, &StateMachineTest::OnStage);
  // The same method is already subscribed to this state, so the second subscription is refused and
  // logged. Menu is noted at prepare only, in frame 0, and Pause at begin, in frame 3.
  _menu.SubscribeBegin(this, &StateMachineTest::OnStage);
  _pause.SubscribeBegin(this, &StateMachineTest::OnStage);
  Enter(_menu);
  Enter(_pause);
  _menu.Unsubscribe(this, &StateMachineTest::OnStage);
  Enter(_menu);
  EXPECT_THAT(_stages, ElementsAre("0 Menu", "3 Pause"));
  EXPECT_TRUE(Logged("<color=#808080>Subscriber already exits</color>"));
}

}  // namespace
}  // namespace Vaskel
