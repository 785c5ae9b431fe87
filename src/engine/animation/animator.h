// Named states, each with a clip, chosen by triggers and parameters.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace pluck {

// Leaving a state puts back whatever its clip moved, so a clip names only what differs from the layout.
// Whenever it is enabled, the animator begins in its resting state: the one that its parameters ask for, or
// else the first.
//
//   node.Add<Animator>()
//       .AddState("Idle")
//       .AddState("Lit", glow)
//       .AddState("Poke", jump, Animator::kRest)
//       .When("IsOn", false, "Idle")
//       .When("IsOn", true, "Lit");
class Animator : public Component {
 public:
  // As a next state: the resting one.
  static constexpr const char* kRest = "*";

  // A state without a `next` holds its last pose.
  Animator& AddState(std::string name, AnimationClip clip = {}, std::string next = {});
  // Rests in `state` while the parameter has that value. Parameters begin at 0; the first rule that holds
  // wins.
  Animator& When(std::string parameter, int value, std::string_view state);

  // From its beginning; on a disabled animator, once it is enabled. Unknown names throw.
  void Play(std::string_view state);
  // A trigger plays the state of its name.
  void SetTrigger(std::string_view trigger) { Play(trigger); }
  void SetInteger(std::string_view parameter, int value);
  void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }

  // Empty while it is disabled.
  std::string_view CurrentState() const;
  Seconds CurrentStateLength() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string Name;
    ClipPlayer Player;
    std::string Next;
  };
  struct Rule {
    std::string Parameter;
    int Value;
    State* Target;
    bool Holds;
  };

  void OnUpdate() override;
  State& Find(std::string_view name);
  State* Resting();
  void Enter(State* state);

  std::deque<State> _states;
  std::vector<Rule> _rules;
  State* _current = nullptr;
  State* _requested = nullptr;
};

}  // namespace pluck
