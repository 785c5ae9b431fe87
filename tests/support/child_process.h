// Another program, run by a test. It is killed if it still runs when this goes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/temporary_folder.h"

namespace pluck {

// One of the programs that were built together with the tests.
std::filesystem::path BuiltProgram(const std::string& name);

class ChildProcess {
 public:
  // The command is run by env(1), so it may begin with "-u NAME" and "NAME=value".
  explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
  ~ChildProcess();

  void Signal(int number) const;
  // The exit status, or 128 plus the signal that ended it. Throws if it doesn't end within two minutes.
  int Wait();

  // So far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TemporaryFolder _streams;
  pid_t _id = 0;
  std::optional<int> _status;
};

}  // namespace pluck
