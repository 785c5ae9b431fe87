/*
 * Makes a uniquely named folder under the system's temporary path and deletes the whole tree on
 * destruction.
 */
#include "platform/storage/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "platform/storage/storage_error.h"

namespace pluck {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "pluck-XXXXXX";
  // mkdtemp replaces the X's in place, so name holds the real path afterwards.
  if (!mkdtemp(name.data())) throw StorageError("Cannot make the temporary folder " + name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Given an error code, remove_all reports a file that can't be deleted through it and doesn't
  // throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace pluck
