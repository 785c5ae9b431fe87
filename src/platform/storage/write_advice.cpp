/*
 * Turns the error code of a failed write into advice for the player. The cause is matched first,
 * and only a refused permission leads to a look at who owns the path. The commands suggested then
 * carry the path in shell quotes, so that they can be pasted as they stand.
 */
#include "platform/storage/write_advice.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>

namespace pluck {
namespace {

std::string UserName(uid_t user) {
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> buffer{};
  // A user without an entry gives 0 and a null result, so both are tested. The number then serves
  // as the name, as in "user 1001".
  if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
  return fmt::format("user {}", user);
}

// As a shell reads it.
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  // Nothing but the quote itself is special within single quotes. It closes the string, adds an
  // escaped quote and opens the string again: it's becomes 'it'\''s'.
  for (const char letter : path.string())
    quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
  return quoted + "'";
}

}  // namespace

std::optional<std::string> WriteAdvice(std::string_view what, const std::filesystem::path& path,
                                       std::error_code cause) {
  std::string subject(what);
  // toupper is undefined for a negative char, such as a byte of a UTF-8 letter, hence the cast.
  if (!subject.empty()) subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
  constexpr std::string_view kElsewhere = "or give another folder with --data-dir.";
  if (cause == std::errc::read_only_file_system)
    return fmt::format("{} is on a disk that can only be read. Give another folder with --data-dir.",
                       subject);
  // std::errc has no name for a used-up quota, so that condition is built from the errno value.
  if (cause == std::errc::no_space_on_device ||
      cause == std::error_condition(EDQUOT, std::generic_category()))
    return "The disk is full. Free some space, then start again.";
  if (cause != std::errc::permission_denied && cause != std::errc::operation_not_permitted)
    return std::nullopt;
  struct stat found{};
  // Without the owner there is no telling which command would help, so no advice is given.
  if (stat(path.c_str(), &found) != 0) return std::nullopt;
  const std::string user = UserName(geteuid());
  if (found.st_uid != geteuid()) {
    return fmt::format("{} belongs to {}, not to {}. Give it to {} with sudo chown -R {} {}, {}", subject,
                       UserName(found.st_uid), user, user, user, Quoted(path), kElsewhere);
  }
  return fmt::format("{} may not be written, though it is {}'s. Allow it with chmod u+w {}, {}", subject,
                     user, Quoted(path), kElsewhere);
}

}  // namespace pluck
