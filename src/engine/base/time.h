// The frame clock, and the types in which times are written.
#pragma once

#include <chrono>
#include <cstdint>

namespace pluck {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<float>;
// A date and time as the device's clock shows it, without a time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Frame times don't add up exactly. Whatever is this close to its end has ended, so that 100 ms is always
// six frames at 60 a second.
inline constexpr Seconds kTimeTolerance = 0.1ms;

class Time {
 public:
  static constexpr Seconds kFixedDelta = 20ms;

  // The length of this frame in game time, that is times Scale().
  static Seconds Delta();
  static Seconds UnscaledDelta();
  // Game time since the launch.
  static std::chrono::duration<double> Elapsed();
  // 0 until the first frame runs.
  static std::int64_t Frame();
  static float Scale();
  static void SetScale(float scale);
  // The device's clock, which the player can move either way.
  static DateTime Now();

 private:
  friend class Engine;
  static void BeginFrame(Seconds length);
};

}  // namespace pluck
