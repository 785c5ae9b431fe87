/*
 * Keeps made files under a hash of their recipe, so that later runs find them again. A finished
 * entry is returned without locking. A miss takes one lock for the whole folder, makes a draft and
 * renames it into place.
 */
#include "clip_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace pluck::bake {
namespace {

namespace fs = std::filesystem;

// Held until it is destroyed or the process dies.
class FileLock {
 public:
  // O_CLOEXEC keeps programs started meanwhile from inheriting the descriptor and holding the lock
  // longer.
  explicit FileLock(const fs::path& file)
      : _descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX) != 0) {
      throw std::system_error(errno, std::generic_category(), file.string());
    }
  }
  ~FileLock() { close(_descriptor); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int _descriptor;
};

fs::path UserFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return fs::path(cache) / "pluck/audio";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/pluck/audio";
  return {};
}

}  // namespace

ClipCache::ClipCache(const fs::path& fallback) : _folder(UserFolder()) {
  std::error_code error;
  fs::create_directories(_folder, error);
  if (error || access(_folder.c_str(), W_OK) != 0) {
    _folder = fallback;
    fs::create_directories(_folder);
  }
}

fs::path ClipCache::Fetch(std::string_view recipe, const std::function<void(const fs::path&)>& make) const {
  fs::path entry = _folder / fmt::format("{:016x}", std::hash<std::string_view>()(recipe));
  if (fs::exists(entry)) return entry;

  // `make` must not fetch another missing entry, as that would wait for this same lock.
  const FileLock lock(_folder / "lock");
  // Another process may have made the entry during the wait.
  if (!fs::exists(entry)) {
    // One name is enough under the lock, but a stopped run may have left a draft for `make` to
    // overwrite.
    const fs::path draft = _folder / "draft";
    make(draft);
    fs::rename(draft, entry);
  }
  return entry;
}

}  // namespace pluck::bake
