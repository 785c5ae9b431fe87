// One state of the game: the handlers of its two stages, and the locks that hold the machine in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/signal.h"

namespace Vaskel {

// Ended is never raised.
enum class EventStage { Prepare = 0, Begin = 1, Ended = 2 };

class GameStateEventSO : public Object {
 public:
  // Takes the state, or nothing.
  using Handler = Delegate<GameStateEventSO&>;

  explicit GameStateEventSO(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  // A method can be subscribed to a state only once, at one of its stages.
  template <class Owner, class Function>
  void SubscribePrepare(Owner* owner, Function function) {
    Subscribe(_prepare, Handler(owner, std::move(function)));
  }
  template <class Owner, class Function>
  void SubscribeBegin(Owner* owner, Function function) {
    Subscribe(_begin, Handler(owner, std::move(function)));
  }
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    Unsubscribe(Handler(owner, method));
  }
  void UnsubscribeAll(const Object* owner);

  // While it holds a lock, the machine neither raises this state's Begin nor leaves it. A key taken twice
  // needs two releases.
  void IncrementLock(std::string key) { _locks.push_back(std::move(key)); }
  void DecrementLock(std::string_view key);
  void ResetLocks() { _locks.clear(); }
  bool CanFinish() const { return _locks.empty(); }

  // As given at the latest entry. For GameEnded: whether the level was won.
  bool Flag() const { return _flag; }
  void SetFlag(bool flag) { _flag = flag; }

 private:
  friend class StateMachine;
  using Stage = Signal<GameStateEventSO&>;

  void Raise(EventStage stage);
  bool IsSubscribed(const Handler& handler) const;
  void Subscribe(Stage& stage, Handler handler);
  void Unsubscribe(const Handler& handler);

  std::string _name;
  Stage _prepare, _begin;
  std::vector<std::string> _locks;
  bool _flag = false;
};

}  // namespace Vaskel
