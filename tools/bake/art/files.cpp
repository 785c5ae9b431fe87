/*
 * Reads whole files, replaces files by way of a temporary one, and lists the files of a folder
 * tree by extension.
 */
#include "files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace pluck::art {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = TemporaryBeside(file);
  std::ofstream stream(temporary, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so a write that fails this late, as on a full disk, is still
  // caught below.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  // The temporary file lies in the same folder because a rename cannot cross file systems.
  fs::rename(temporary, file);
}

fs::path TemporaryBeside(const fs::path& file) {
  std::random_device random;
  return fmt::format("{}.{:08x}{:08x}.tmp", file.string(), random(), random());
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The extension includes its dot, as in ".svg".
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Folders are walked in no fixed order, so sorting keeps results repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace pluck::art
