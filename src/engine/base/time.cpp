/*
 * Keeps one clock for the running app, which BeginFrame moves on and the readers only look up, so
 * all code in a frame sees the same delta.
 */
#include "engine/base/time.h"

#include "engine/base/app_local.h"
#include "engine/ports/clock.h"
#include "engine/ports/ports.h"

namespace pluck {
namespace {

struct FrameClock {
  Seconds Delta{}, UnscaledDelta{};
  // A double, because a float would lose the short frame lengths as the sum grows.
  std::chrono::duration<double> Elapsed{};
  std::int64_t Frame = 0;
  float Scale = 1;
};

}  // namespace

Seconds Time::Delta() {
  return AppLocal<FrameClock>().Delta;
}

Seconds Time::UnscaledDelta() {
  return AppLocal<FrameClock>().UnscaledDelta;
}

std::chrono::duration<double> Time::Elapsed() {
  return AppLocal<FrameClock>().Elapsed;
}

std::int64_t Time::Frame() {
  return AppLocal<FrameClock>().Frame;
}

float Time::Scale() {
  return AppLocal<FrameClock>().Scale;
}

void Time::SetScale(float scale) {
  AppLocal<FrameClock>().Scale = scale;
}

DateTime Time::Now() {
  return Ports::Current().Clock.Now();
}

void Time::BeginFrame(Seconds length) {
  auto& clock = AppLocal<FrameClock>();
  clock.UnscaledDelta = length;
  // The scale is read here, so a SetScale during a frame first counts in the next: at 0.5, a 20 ms
  // frame adds 10 ms to Elapsed.
  clock.Delta = length * clock.Scale;
  clock.Elapsed += clock.Delta;
  ++clock.Frame;
}

}  // namespace pluck
