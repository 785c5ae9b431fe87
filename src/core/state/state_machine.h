// The service that carries the game from the home screen through a level and back.
#pragma once

#include "core/data/data_assets.h"
#include "core/state/game_state_event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

class StateMachine : public Component {
 public:
  GameStateEventSO Menu{"Menu"};
  // Play resumes after a pause or a continue.
  GameStateEventSO StartingContinue{"StartingContinue"};
  // A level is set up from its start.
  GameStateEventSO StartingReset{"StartingReset"};
  GameStateEventSO ActivePlay{"ActivePlay"};
  // A popup is open over the level.
  GameStateEventSO Pause{"Pause"};
  GameStateEventSO GameEnded{"GameEnded"};

  // At once, a frame or more before that state's Prepare.
  Signal<GameStateEventSO&> OnStateAsked;
  EventSO OnTimeFinished;
  EventSO OnTrayFull;
  // With the number of cubes left on the board.
  IntEventSO OnTrayEmpty;
  // True while fewer than two slots are free.
  BoolDataSO OnTrayAlmostFull;
  // Of the level being played, or about to be.
  GameModeDataSO GameMode;

  // Null until the first transition.
  GameStateEventSO* CurrentState() const { return _currentState; }
  bool IsIn(const GameStateEventSO& state) const { return _currentState == &state; }
  // In that state, and no other has been asked for since.
  bool IsStayingIn(const GameStateEventSO& state) const { return IsIn(state) && _lastAskedState == &state; }
  // The state that was asked for last, which may not have been entered yet.
  GameStateEventSO* AskedState() const { return _lastAskedState; }

  // Raises the state's Prepare on the next frame at the earliest (the very first transition, at once), and
  // its Begin at least a frame after that; then ends. Transitions run one at a time; those that wait keep
  // their order.
  Task<> GoToState(GameStateEventSO& state, bool flag = false);
  void ResetStates();

 private:
  void OnCreate() override;
  std::string_view CurrentName() const;

  GameStateEventSO* _currentState = nullptr;
  GameStateEventSO* _lastAskedState = nullptr;
  bool _isTransitioning = false;
  // A turn for each transition that waits for the running one, oldest first.
  std::vector<Handle<const Object>> _waiting;
};

}  // namespace Vaskel
