// The machine's own clock, and standard error as the console.
#pragma once

#include "engine/ports/clock.h"
#include "engine/ports/log_sink.h"

namespace pluck {

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

class StandardErrorLog : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override;
};

}  // namespace pluck
