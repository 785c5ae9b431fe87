// How a tween's progress follows its time: a standard ease or a designer's curve.
#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

namespace pluck {

class Json;

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

float Evaluate(Ease ease, float t);

// A smooth curve through its keys, which never swings past them. Without keys it is the identity.
class Curve {
 public:
  struct Key {
    float Time, Value;
  };

  Curve() = default;
  // In order of time.
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
  // A list of [time, value] pairs.
  static Curve Read(const Json& json);

  // Outside the keys, the nearest key's value.
  float Evaluate(float time) const;
  float EndTime() const { return _keys.empty() ? 1 : _keys.back().Time; }

 private:
  float Slope(std::size_t index) const;

  std::vector<Key> _keys;
};

using Easing = std::variant<Ease, Curve>;

}  // namespace pluck
