// The stand-ins' events in a text file, one a line, that never grows past a limit.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/standin/event_log.h"

namespace pluck {

class Clock;

// A full file becomes NAME.old, in place of the one before.
class CappedLog : public EventLog {
 public:
  static constexpr std::uintmax_t kLargestFile = std::uintmax_t{256} * 1024;

  CappedLog(std::filesystem::path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

  void Record(PlatformEvent event) override;

 private:
  std::filesystem::path _file;
  const Clock& _clock;
};

}  // namespace pluck
