/*
 * Maps a time to a progress, either by a standard ease or along a curve of keys. The eases need
 * just an In form per family, from which Evaluate derives Out and InOut by turning it round. A
 * Curve finds the two keys around a time and joins them with a cubic whose end slopes come from
 * Slope.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/json.h"

namespace pluck {
namespace {

// The rows of Ease, each of which has an In, an Out and an InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas, each lower and shorter than the one before.
float OutBounce(float t) {
  // x runs to 2.75, and at t = 1 the last arc gives 0.015625 + 0.984375 = 1.
  const auto arc = [x = t * 2.75f](float middle, float floor) { return (x - middle) * (x - middle) + floor; };
  return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float In(Family family, float t) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * t - 10);
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Family::Bounce: return 1 - OutBounce(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are settled here because some families miss them: Expo's In gives 1/1024 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // Ease and Family must keep the same order. InOutCubic is 9, so index 8 gives family 2, Cubic,
  // and remainder 2.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0: return In(family, t);
    case 1: return 1 - In(family, 1 - t);
    default: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
}

Curve Curve::Read(const Json& json) {
  Curve curve;
  for (const Json& item : json.Items(2)) {
    const Vec2 key = item.Vector2();
    // Equal times would make Evaluate and Slope divide by zero.
    item.Require(curve._keys.empty() || key.x > curve._keys.back().Time, "a later time than the key before");
    curve._keys.push_back({key.x, key.y});
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return time;
  const auto next =
      static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::Time) - _keys.begin());
  // A single key ends in one of these two returns, so Slope has at least two to work with.
  if (next == 0) return _keys.front().Value;
  if (next == _keys.size()) return _keys.back().Value;
  const Key& a = _keys[next - 1];
  const Key& b = _keys[next];
  const float span = b.Time - a.Time;
  const float t = (time - a.Time) / span;
  // The slopes' share of the cubic, 0 at both keys. Between (0, 0) and (1, 1) at 0.25 it adds
  // 0.09375 to 0.15625, which gives 0.25.
  const float bend = span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
  return Lerp(a.Value, b.Value, t * t * (3 - 2 * t)) + bend;
}

// The harmonic mean of the slopes on both sides, and flat at a turning point: that rules out overshoot.
float Curve::Slope(std::size_t index) const {
  const auto after = [this](std::size_t i) {
    return (_keys[i + 1].Value - _keys[i].Value) / (_keys[i + 1].Time - _keys[i].Time);
  };
  if (index == 0) return after(0);
  if (index + 1 == _keys.size()) return after(index - 1);
  const float left = after(index - 1);
  const float right = after(index);
  // Slopes 1 and 3 give 1.5. The test also keeps the sum below from being 0.
  return left * right <= 0 ? 0 : 2 * left * right / (left + right);
}

}  // namespace pluck
