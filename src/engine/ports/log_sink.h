// Where the console's lines go.
#pragma once

#include <string_view>

#include "engine/base/log.h"

namespace pluck {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace pluck
