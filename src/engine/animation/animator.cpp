/*
 * Runs a state machine whose states each own a clip player. Every change of state goes through
 * Enter, which stops the old clip and restores its nodes before it binds and starts the new one.
 * The resting state comes from the rules that SetInteger updates, and OnUpdate moves on to a
 * state's successor once its clip has ended.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pluck {

Animator& Animator::AddState(std::string name, AnimationClip clip, std::string next) {
  _states.push_back({std::move(name), ClipPlayer(std::move(clip)), std::move(next)});
  return *this;
}

Animator& Animator::When(std::string parameter, int value, std::string_view state) {
  // The state must have been added already. Its address stays good as more are appended, because a
  // deque's push_back moves no elements.
  _rules.push_back({std::move(parameter), value, &Find(state), value == 0});
  return *this;
}

void Animator::Play(std::string_view state) {
  if (IsActiveAndEnabled()) {
    Enter(&Find(state));
  } else {
    _requested = &Find(state);
  }
}

void Animator::SetInteger(std::string_view parameter, int value) {
  if (std::ranges::find(_rules, parameter, &Rule::Parameter) == _rules.end()) {
    throw std::logic_error("The animator of '" + GetNode().Name() + "' has no parameter " +
                           std::string(parameter));
  }
  // Comparing the resting state before and after lets a state under way play on when the new value
  // doesn't change where the animator rests.
  const State* before = Resting();
  for (Rule& rule : _rules) {
    if (rule.Parameter == parameter) rule.Holds = rule.Value == value;
  }
  if (IsActiveAndEnabled() && Resting() != before) Enter(Resting());
}

std::string_view Animator::CurrentState() const {
  return _current ? std::string_view(_current->Name) : std::string_view();
}

Seconds Animator::CurrentStateLength() const {
  return _current ? _current->Player.Length() : Seconds::zero();
}

void Animator::OnEnable() {
  Enter(_requested ? std::exchange(_requested, nullptr) : Resting());
}

void Animator::OnDisable() {
  Enter(nullptr);
}

void Animator::OnUpdate() {
  // The states of an animator that was added to a live node come after its OnEnable.
  if (!_current) Enter(Resting());
  State* state = _current;
  if (!state) return;
  state->Player.Advance(Time::Delta());
  // An event raised by Advance may have entered another state, which must not be left on account
  // of the old one's end.
  if (state != _current || state->Player.IsPlaying() || state->Next.empty()) return;
  Enter(state->Next == kRest ? Resting() : &Find(state->Next));
}

Animator::State& Animator::Find(std::string_view name) {
  const auto found = std::ranges::find(_states, name, &State::Name);
  if (found != _states.end()) return *found;
  throw std::logic_error("The animator of '" + GetNode().Name() + "' has no state " + std::string(name));
}

Animator::State* Animator::Resting() {
  const auto rule = std::ranges::find(_rules, true, &Rule::Holds);
  if (rule != _rules.end()) return rule->Target;
  return _states.empty() ? nullptr : &_states.front();
}

void Animator::Enter(State* state) {
  if (_current) {
    _current->Player.Stop();
    // Comes before the next Bind, which would otherwise note the old clip's pose as the one to go
    // back to.
    _current->Player.Restore();
  }
  _current = state;
  if (!state) return;
  state->Player.Bind(GetNode());
  state->Player.Rewind();
  state->Player.Play();
}

}  // namespace pluck
