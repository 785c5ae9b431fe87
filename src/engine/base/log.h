// The engine's console.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace pluck {

enum class LogLevel {
  Info,
  Warning,
  Error,
  // An exception that nobody handled. The game runs on; a test fails.
  Fault,
};

namespace Log {

// Lines go to the log port, or to standard error while no engine runs.
void Write(LogLevel level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Fault(const std::exception_ptr& error);

}  // namespace Log

// Runs a piece of game code from the frame loop, so that its failure doesn't stop the others.
template <class Function>
void RunGuarded(Function&& function) {
  try {
    function();
  } catch (...) {
    Log::Fault(std::current_exception());
  }
}

}  // namespace pluck
