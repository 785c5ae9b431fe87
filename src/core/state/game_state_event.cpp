/*
 * Keeps the handlers of a state's two stages and the keys that lock it. Subscribing looks through
 * both stages first, so a handler sits in one of them at most, and unsubscribing needn't be told
 * which.
 */
#include "core/state/game_state_event.h"

#include "core/tools/debug_log.h"
#include "engine/base/log.h"

namespace Vaskel {

void GameStateEventSO::UnsubscribeAll(const Object* owner) {
  _prepare.UnsubscribeAll(owner);
  _begin.UnsubscribeAll(owner);
}

void GameStateEventSO::DecrementLock(std::string_view key) {
  if (_locks.empty()) Log::Warning("Locks already 0. wanted to decrease");
  // Erases one entry at most, so a key taken twice is still held once. A key that isn't held
  // changes nothing.
  if (const auto held = std::ranges::find(_locks, key); held != _locks.end()) _locks.erase(held);
}

void GameStateEventSO::Raise(EventStage stage) {
  if (stage == EventStage::Prepare) _prepare.Invoke(*this);
  if (stage == EventStage::Begin) _begin.Invoke(*this);
}

bool GameStateEventSO::IsSubscribed(const Handler& handler) const {
  return _prepare.Contains(handler) || _begin.Contains(handler);
}

void GameStateEventSO::Subscribe(Stage& stage, Handler handler) {
  if (IsSubscribed(handler)) {
    DebugLog::GrayText("Subscriber already exits");
    return;
  }
  stage.Subscribe(std::move(handler));
}

void GameStateEventSO::Unsubscribe(const Handler& handler) {
  if (!IsSubscribed(handler)) DebugLog::GrayText("Subscriber does not exist");
  _prepare.Unsubscribe(handler);
  _begin.Unsubscribe(handler);
}

}  // namespace Vaskel
