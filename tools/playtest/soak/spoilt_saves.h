// Tries the game on saved data that has been turned into nonsense.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pluck {

class Playtest;

// The first four keep a value's type: in a text, they replace each of its numbers.
enum class Nonsense { Negative, Least, Huge, Vast, Empty, Garbled, OtherType };

enum class Keys { EachInTurn, AllAtOnce };

struct SpoilReport {
  int Trials = 0;
  // "COINS: what went wrong".
  std::vector<std::string> Failures;
};

// Kills the game, so that its saved data still holds what it owes. Each trial launches over a spoilt copy and
// runs `play`, which throws when it fails. Each entry of the saved keys' list of which the saved data holds
// no key is spoilt under one of its keys too. The game is left running on the sound data.
SpoilReport SpoilSavedData(Playtest& playtest, Nonsense nonsense, Keys keys,
                           const std::function<void()>& play);

}  // namespace pluck
