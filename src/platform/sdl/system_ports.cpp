#include "platform/sdl/system_ports.h"

#include <ctime>
#include <iostream>

namespace pluck {

DateTime SystemClock::Now() const {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

// A stream, because it doesn't throw when the terminal has gone or the disk is full.
void StandardErrorLog::Write(LogLevel level, std::string_view line) {
  if (level != LogLevel::Info) std::cerr << (level == LogLevel::Warning ? "warning: " : "error: ");
  std::cerr << line << '\n';
}

}  // namespace pluck
