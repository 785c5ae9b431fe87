/*
 * Runs coroutines frame by frame and checks when they resume, where their errors go and what ends
 * them. The coroutines add to a list of notes, and RunFrames or RunFor drives them before the
 * notes are compared. The list is passed by pointer, so it has to outlive the coroutines that
 * write to it.
 */
#include "engine/task/task.h"

#include <gmock/gmock.h>

#include "engine/base/app_local.h"
#include "engine/task/scheduler.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Notes = std::vector<std::string>;

class TaskTest : public EngineTest {
 protected:
  Notes _notes;
};

Task<> Note(Notes* notes, std::string name, Wait wait) {
  co_await wait;
  notes->push_back(fmt::format("{}@{}", name, Time::Frame()));
}

Task<int> FailLater() {
  co_await NextFrame();
  throw std::runtime_error("broken");
}

class Worker : public Component {
 public:
  // The coroutine frame holds its own copy of the pointer, so the use count tells whether that
  // frame still exists.
  Task<int> Work(std::shared_ptr<int> /*held*/) {
    co_await Delay(1s);
    // Touches the component after the wait, so the coroutine must not resume once the component is
    // gone.
    co_return ++_jobs;
  }
  Task<> Rest() { co_await Delay(1s); }

 private:
  int _jobs = 0;
};

TEST_F(TaskTest, WaitsEndOnTheExpectedFrameInTheOrderInWhichTheyBegan) {
  Note(&_notes, "delay", Delay(100ms));
  Note(&_notes, "end", EndOfFrame());
  Note(&_notes, "until", WaitUntil([] { return true; }));
  Note(&_notes, "next", NextFrame());
  Note(&_notes, "frames", DelayFrames(6));
  Note(&_notes, "none", Delay(0s));
  RunFrames(10);
  // A zero delay ends without waiting for a frame. EndOfFrame began second, yet comes last within
  // frame 1. 100 ms makes six frames of 1/60 s.
  EXPECT_THAT(_notes, ElementsAre("none@0", "until@1", "next@1", "end@1", "delay@6", "frames@6"));
}

TEST_F(TaskTest, AWaitBegunEarlyInAFrameStillEndsInTheNext) {
  struct Starter : Component {
    explicit Starter(Notes* notes) : Out(notes) {}
    void OnStart() override {
      Note(Out, "until", WaitUntil([] { return true; }));
    }
    Notes* Out;
  };
  Root().Add<Starter>(&_notes);
  RunFrames(3);
  EXPECT_THAT(_notes, ElementsAre("until@2"));
}

TEST_F(TaskTest, OnlyGameTimeFollowsTheTimeScale) {
  Time::SetScale(0.5f);
  Note(&_notes, "game", Delay(100ms));
  Note(&_notes, "real", DelayUnscaled(100ms));
  RunFrames(20);
  // At half speed 100 ms of game time takes 200 ms, hence 12 frames.
  EXPECT_THAT(_notes, ElementsAre("real@6", "game@12"));
}

TEST_F(TaskTest, AnErrorReachesItsAwaiterOrElseTheLog) {
  // The list is a parameter, not a capture: parameters are kept in the coroutine frame, while
  // captures would die with the temporary lambda.
  [](Notes* notes) -> Task<> {
    try {
      co_await FailLater();
    } catch (const std::runtime_error& error) {
      notes->emplace_back(error.what());
    }
  }(&_notes);
  RunFrames(2);
  EXPECT_THAT(_notes, ElementsAre("broken"));
  EXPECT_THAT(TakeFaults(), ElementsAre());

  FailLater();
  RunFrames(2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, ATaskGoesWithItsComponentAndTakesPlainAwaitersWithIt) {
  auto& worker = Root().AddChild<Worker>("worker");
  const auto held = std::make_shared<int>();
  [](Task<int> work, Notes* notes) -> Task<> { notes->push_back(std::to_string(co_await work)); }(
                                       worker.Work(held), &_notes);
  [](Task<> rest, Notes* notes) -> Task<> {
    notes->emplace_back(co_await Completes(rest) ? "rested" : "interrupted");
  }(worker.Rest(), &_notes);
  RunFrames(5);
  worker.GetNode().Destroy();
  RunFor(2s);
  // The awaiter of Work ends without a note, while Completes turns the same interruption into
  // false.
  EXPECT_THAT(_notes, ElementsAre("interrupted"));
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(AppLocal<Scheduler>().LiveTasks(), 0u);
}

TEST_F(TaskTest, ARepeatingCallCanCancelItself) {
  int calls = 0;
  Task<> repeating;
  // Calls fall at 0, 1 and 2 s, so two have happened by 1.5 s.
  repeating = InvokeRepeating(Root(), 0s, 1s, [&] {
    if (++calls == 3) repeating.Cancel();
  });
  RunFor(1.5s);
  EXPECT_EQ(calls, 2);
  RunFor(10s);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace pluck
