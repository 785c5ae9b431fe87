/*
 * Sends each line to the running engine's history and log port, or to standard error without an
 * engine, and turns caught exceptions into Fault lines.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include "engine/base/app_local.h"
#include "engine/base/log_history.h"
#include "engine/ports/log_sink.h"
#include "engine/ports/ports.h"

namespace pluck::Log {

void Write(LogLevel level, std::string_view line) {
  if (AppLocals::Exist()) {
    AppLocal<LogHistory>().Add(line);
    Ports::Current().Log.Write(level, line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

void Info(std::string_view line) {
  Write(LogLevel::Info, line);
}

void Warning(std::string_view line) {
  Write(LogLevel::Warning, line);
}

void Error(std::string_view line) {
  Write(LogLevel::Error, line);
}

void Fault(const std::exception_ptr& error) {
  try {
    // An exception_ptr can't be inspected directly, so it is thrown again for the catch clauses to
    // sort: a std::exception gives its message, anything else a fixed text.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Write(LogLevel::Fault, fmt::format("Unhandled error: {}", exception.what()));
  } catch (...) {
    Write(LogLevel::Fault, "Unhandled error of an unknown type");
  }
}

}  // namespace pluck::Log
