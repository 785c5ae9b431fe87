// A new, empty folder that goes, with everything in it, when this does.
#pragma once

#include <filesystem>

namespace pluck {

class TemporaryFolder {
 public:
  // Throws StorageError.
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace pluck
