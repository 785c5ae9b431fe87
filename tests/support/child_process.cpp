/*
 * Starts a program with its standard streams tied to files in a temporary folder. Output and
 * Errors can thus be read while it runs, and it never blocks on a full pipe. Once Wait has stored
 * the status, the process id is no longer used, since the system may give it to another process.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "platform/storage/folder_files.h"
#include "support/eventually.h"

namespace pluck {

std::filesystem::path BuiltProgram(const std::string& name) {
  // The link leads to the running test program, so the wanted program must lie beside it.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
  // Must exist before the start, as "in" is opened without O_CREAT.
  FolderFiles(_streams.Path()).Write("in", input);
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  const auto redirect = [&](int stream, const char* name, int mode) {
    posix_spawn_file_actions_addopen(&streams, stream, (_streams.Path() / name).c_str(), mode, S_IRWXU);
  };
  redirect(STDIN_FILENO, "in", O_RDONLY);
  redirect(STDOUT_FILENO, "out", O_WRONLY | O_CREAT);
  redirect(STDERR_FILENO, "err", O_WRONLY | O_CREAT);

  command.insert(command.begin(), "env");
  std::vector<char*> words;
  // The pointers lead into `command`, so it must not change after this.
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  const int error = posix_spawnp(&_id, "env", &streams, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start a program");
}

ChildProcess::~ChildProcess() {
  if (_status) return;
  Signal(SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(_id, nullptr, 0);
}

void ChildProcess::Signal(int number) const {
  if (!_status) kill(_id, number);
}

int ChildProcess::Wait() {
  if (_status) return *_status;
  int status = 0;
  if (!Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; }, std::chrono::minutes(2))) {
    throw std::runtime_error("A program did not end. It wrote: " + Errors());
  }
  // A program ended by SIGTERM, which is 15, gives 143.
  return _status.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

std::string ChildProcess::Output() const {
  return FolderFiles(_streams.Path()).Read("out").value_or("");
}

std::string ChildProcess::Errors() const {
  return FolderFiles(_streams.Path()).Read("err").value_or("");
}

}  // namespace pluck
