#include "platform/sdl/message_box.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace pluck {
namespace {

// More than any box can show; it fits in a pipe, so that it is written before the tool starts.
constexpr std::size_t kLongestText = 16 * 1024;
// Narrow enough for any screen in the box's plain font.
constexpr std::size_t kLongestLine = 90;
// A word longer than a line, such as a path, has a line of its own up to this, which the box still shows
// whole; a longer one is broken after a folder's name.
constexpr std::size_t kLongestWord = 120;

class Pipe {
 public:
  Pipe() {
    if (pipe2(_ends.data(), O_CLOEXEC) != 0) _ends = {-1, -1};
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseReader();
    CloseWriter();
  }

  bool IsOpen() const { return _ends[0] >= 0; }
  int Reader() const { return _ends[0]; }
  int Writer() const { return _ends[1]; }
  void CloseReader() { Close(_ends[0]); }
  void CloseWriter() { Close(_ends[1]); }

 private:
  static void Close(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }

  std::array<int, 2> _ends{-1, -1};
};

bool WriteAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string ReadAll(int file) {
  std::string text;
  std::array<char, 512> chunk{};
  for (;;) {
    const ssize_t read = ::read(file, chunk.data(), chunk.size());
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return text;
    text.append(chunk.data(), static_cast<std::size_t>(read));
  }
}

// Only calls that are safe between fork and exec.
[[noreturn]] void RunTool(pid_t game, int text, int errors) {
  // A signal that ends the game while the box is up takes the box along.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != game) _exit(127);
  const int nothing = open("/dev/null", O_WRONLY);
  if (dup2(text, STDIN_FILENO) < 0 || dup2(nothing, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0)
    _exit(127);
  // Margins in place of the frame and the scroll bar that it draws round a text of any length.
  const std::array arguments = {"xmessage",
                                "-title",
                                kMessageBoxTitle,
                                "-center",
                                "-buttons",
                                "OK:0",
                                "-default",
                                "OK",
                                "-xrm",
                                "*message.scrollVertical: never",
                                "-xrm",
                                "*message.scrollHorizontal: never",
                                "-xrm",
                                "*message.borderWidth: 0",
                                "-xrm",
                                "*message.leftMargin: 16",
                                "-xrm",
                                "*message.rightMargin: 16",
                                "-xrm",
                                "*message.topMargin: 12",
                                "-xrm",
                                "*message.bottomMargin: 8",
                                "-xrm",
                                "*Command.internalWidth: 12",
                                "-xrm",
                                "*Command.internalHeight: 4",
                                "-file",
                                "-",
                                static_cast<const char*>(nullptr)};
  execvp(arguments[0], const_cast<char* const*>(arguments.data()));
  _exit(127);
}

}  // namespace

std::string BoxLines(const std::string& text) {
  std::string lines = text.substr(0, kLongestText);
  for (std::size_t end = lines.find(". "); end != std::string::npos; end = lines.find(". ", end))
    lines.replace(++end, 1, "\n");
  for (std::size_t begin = 0; lines.size() - begin > kLongestLine;) {
    const std::size_t end = lines.find('\n', begin);
    if (end != std::string::npos && end - begin <= kLongestLine) {
      begin = end + 1;
      continue;
    }
    const std::size_t space = lines.rfind(' ', begin + kLongestLine);
    if (space == std::string::npos || space < begin) {
      // A word longer than a line, such as a path, goes on one of its own.
      const std::size_t wordEnd = std::min(lines.find_first_of(" \n", begin), lines.size());
      if (wordEnd - begin > kLongestWord) {
        const std::size_t slash = lines.rfind('/', begin + kLongestWord - 1);
        const std::size_t cut =
            slash != std::string::npos && slash > begin ? slash + 1 : begin + kLongestWord;
        lines.insert(cut, 1, '\n');
        begin = cut + 1;
        continue;
      }
      begin = wordEnd;
      if (begin == lines.size()) break;
      lines[begin++] = '\n';
      continue;
    }
    lines[space] = '\n';
    begin = space + 1;
  }
  return lines;
}

bool ShowInDialogTool(const std::string& text) {
  const char* display = std::getenv("DISPLAY");
  if (!display || *display == '\0') return false;
  Pipe input, errors;
  if (!input.IsOpen() || !errors.IsOpen() || !WriteAll(input.Writer(), BoxLines(text) + '\n')) return false;
  input.CloseWriter();
  const pid_t game = getpid();
  const pid_t tool = fork();
  if (tool < 0) return false;
  if (tool == 0) RunTool(game, input.Reader(), errors.Writer());
  input.CloseReader();
  errors.CloseWriter();
  const std::string said = ReadAll(errors.Reader());
  int status = 0;
  while (waitpid(tool, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status)) return false;
  // Its button ends it with 0 and its window's close button with 1, as does a failure of its toolkit, which
  // says so first.
  const int code = WEXITSTATUS(status);
  return code == 0 || (code == 1 && said.find("Error:") == std::string::npos);
}

bool ShowMessageBox(const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, BoxLines(text).c_str(), nullptr) == 0)
    return true;
  return ShowInDialogTool(text);
}

}  // namespace pluck
