/*
 * Reads, replaces, moves and deletes whole files by plain name within one folder. Each operation
 * gets its path from PathOf, which throws on a bad name before the disk is touched. A write fills
 * a draft, syncs it and renames it over the old file, so the name leads to the old contents or the
 * new, not to a part of them. Write and Rename share one set of failing names, which keeps a
 * lasting failure to a single log line.
 */
#include "platform/storage/folder_files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/base/log.h"

namespace pluck {
namespace {

bool WriteToDisk(const std::filesystem::path& path, std::string_view contents) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return false;
  // Writing an item of size 0 returns 0, which would look like a failure, so empty contents skip
  // it. The sync comes before the rename in Write; otherwise a power cut could leave the new name
  // on an incomplete file.
  const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // The close comes first in the condition, so that it also happens after a failed write.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
  const std::filesystem::path path = PathOf(name);
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // On Linux a folder can be opened for reading, so the type is checked as well.
  if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

bool FolderFiles::Exists(std::string_view name) const {
  std::error_code error;
  // The link itself is looked at, so a dangling one counts as existing and Rename won't replace
  // it.
  return std::filesystem::exists(std::filesystem::symlink_status(PathOf(name), error));
}

// A file that is tried again at every frame would fill the log: a run of failures is told at its first.
bool FolderFiles::Write(std::string_view name, std::string_view contents) {
  const std::filesystem::path path = PathOf(name);
  // Beside the target, since a rename can't cross file systems: "save" is drafted as "save.new".
  const std::filesystem::path draft = path.string() + ".new";
  const auto failing = _failing.find(name);
  if (WriteToDisk(draft, contents) && std::rename(draft.c_str(), path.c_str()) == 0) {
    if (failing != _failing.end()) {
      _failing.erase(failing);
      Log::Info(fmt::format("{} is written again", path.string()));
    }
    return true;
  }

  // Read before logging and unlink, which may change errno.
  const std::string reason = std::generic_category().message(errno);
  if (failing == _failing.end()) {
    Log::Error(fmt::format("Cannot write {}: {}", path.string(), reason));
    _failing.emplace(name);
  }
  unlink(draft.c_str());
  return false;
}

// Told once a run, as a write is: a record that can't be set aside is tried again at every frame.
bool FolderFiles::Rename(std::string_view from, std::string_view to) {
  const std::filesystem::path source = PathOf(from);
  const std::filesystem::path target = PathOf(to);
  const auto failing = _failing.find(to);
  // A plain rename would silently replace a file of that name.
  const bool taken = Exists(to);
  if (!taken && std::rename(source.c_str(), target.c_str()) == 0) {
    if (failing != _failing.end()) _failing.erase(failing);
    return true;
  }
  const std::string reason = taken ? "something has that name" : std::generic_category().message(errno);
  if (failing == _failing.end()) {
    Log::Error(fmt::format("Cannot move {} to {}: {}", source.string(), target.string(), reason));
    _failing.emplace(to);
  }
  return false;
}

void FolderFiles::Delete(std::string_view name) {
  std::error_code error;
  // A file that is already gone is not an error here.
  std::filesystem::remove(PathOf(name), error);
  if (error) Log::Error(fmt::format("Cannot delete {}: {}", PathOf(name).string(), error.message()));
}

std::filesystem::path FolderFiles::PathOf(std::string_view name) const {
  // The leading dot also rules out "." and "..". A zero byte would end the path early in the C
  // calls: "a\0b" would open "a".
  if (name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("'{}' is not a plain file name", name));
  }
  return _folder / name;
}

}  // namespace pluck
