/*
 * Takes the game from one state to the next, one transition at a time. GoToState waits for its
 * turn, then for the locks of the state being left, makes the new state current and raises
 * Prepare. Locks that Prepare handlers take on the new state put off its Begin until they are
 * released.
 */
#include "core/state/state_machine.h"

#include <fmt/format.h>

#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"

namespace Vaskel {
namespace {

// Holds a flag up for a scope, so that a transition that fails or is cancelled doesn't block all later ones.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;
  ~RaisedFlag() { _flag = false; }

 private:
  bool& _flag;
};

}  // namespace

void StateMachine::OnCreate() {
  GameServiceLocator::Register(*this);
  ResetStates();
}

void StateMachine::ResetStates() {
  GameMode.Set(Vaskel::GameMode::Classic);
  for (auto* state : {&Menu, &StartingContinue, &StartingReset, &ActivePlay, &Pause, &GameEnded}) {
    // A leftover lock would hold up the next transition that enters or leaves the state.
    state->ResetLocks();
  }
}

Task<> StateMachine::GoToState(GameStateEventSO& state, bool flag) {
  DebugLog::YellowText(fmt::format("Initial [{}] for {}", CurrentName(), state.Name()));
  _lastAskedState = &state;
  OnStateAsked.Invoke(state);
  if (_isTransitioning) {
    DebugLog::MagentaText(fmt::format("State machine transition conflict from{} to {}. Waiting to finish",
                                      CurrentName(), state.Name()));
    // Marks this call's place in the queue. It dies when the wait ends or is cancelled, which
    // empties its handle in the list.
    const Object turn;
    _waiting.emplace_back(turn);
    co_await WaitUntil([this, &turn] {
      // Drops the turns that are gone, so a cancelled one can't block those behind it. This call's
      // own turn is alive, so the list isn't empty at front().
      std::erase_if(_waiting, std::logical_not());
      return !_isTransitioning && _waiting.front() == &turn;
    });
  }
  {
    const RaisedFlag transitioning(_isTransitioning);
    // Reads the current state at each check, so it tests the old state first and, after the
    // assignment below, the new one.
    const auto unlocked = [this] { return _currentState->CanFinish(); };
    if (_currentState) co_await WaitUntil(unlocked);

    _currentState = &state;
    state.SetFlag(flag);
    DebugLog::YellowText(fmt::format("Invoking {} at Prepare", state.Name()));
    state.Raise(EventStage::Prepare);
    co_await WaitUntil(unlocked);
  }
  DebugLog::YellowText(fmt::format("Invoking {} at begin", state.Name()));
  // Raised after the flag is down, so a Begin handler can ask for the next state without waiting
  // for this transition.
  state.Raise(EventStage::Begin);
}

std::string_view StateMachine::CurrentName() const {
  return _currentState ? std::string_view(_currentState->Name()) : std::string_view();
}

}  // namespace Vaskel
