// A variable of this process's environment, for the test that sets it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace pluck {

// Sets it for as long as this lives, then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : _name(name) {
    if (const char* before = std::getenv(name)) _before = before;
    setenv(name, value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _before;
};

}  // namespace pluck
