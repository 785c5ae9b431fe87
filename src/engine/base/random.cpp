/*
 * Each draw moves a 64-bit state on by one step and scrambles it into an integer, a float or a
 * rotation. Both streams belong to the running app and start from the platform's one seed. Since
 * every result comes from the next state, an added or dropped draw changes all later results of
 * that stream.
 */
#include "engine/base/random.h"

#include <cmath>
#include <numbers>

#include "engine/base/app_local.h"
#include "engine/ports/ports.h"

namespace pluck {
namespace {

struct Streams {
  RandomStream Game{Ports::Current().Seed};
  // The complement of the seed gives this stream a different start that still replays with the
  // seed.
  RandomStream Cosmetic{~Ports::Current().Seed};
};

}  // namespace

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the difference may not fit an int: from -2000000000 to 2000000000 the
  // span is 4000000000.
  const auto span = static_cast<std::size_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Index(span)));
}

float RandomStream::Range(float min, float max) {
  return Lerp(min, max, Value());
}

float RandomStream::Value() {
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
  return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

Quat RandomStream::Rotation() {
  const float split = Value();
  const float a = Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float b = Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float ra = std::sqrt(1 - split);
  const float rb = std::sqrt(split);
  // The squares of ra and rb add up to 1, so the quaternion has unit length without being
  // normalised.
  return {rb * std::cos(b), ra * std::sin(a), ra * std::cos(a), rb * std::sin(b)};
}

RandomStream& Random() {
  return AppLocal<Streams>().Game;
}

RandomStream& CosmeticRandom() {
  return AppLocal<Streams>().Cosmetic;
}

}  // namespace pluck
