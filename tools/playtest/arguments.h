// The words of one command, taken from left to right.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace pluck {

// Each reader throws PlaytestError, saying what it expected.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AreUsedUp() const { return _rest.empty(); }
  void RequireUsedUp() const;

  std::string Word();
  // All that is left, spaces included; it may be empty.
  std::string Rest() { return std::string(std::exchange(_rest, {})); }
  int Count();
  Seconds Milliseconds();
  Vec2 Point();
  // 2027-03-10T12:00:00
  DateTime Date();

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string_view word = Next();
    std::string names;
    for (const auto& [name, value] : choices) {
      if (word == name) return value;
      names += (names.empty() ? "" : " or ") + std::string(name);
    }
    Fail(names, word);
  }

 private:
  std::string_view Next();
  float Number(float min, float max, std::string_view expected);
  [[noreturn]] static void Fail(std::string_view expected, std::string_view found);

  std::string_view _rest;
};

}  // namespace pluck
