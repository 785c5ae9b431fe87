// Whole-file reading and writing, and errors that name the file at fault.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pluck::art {

std::string ReadFile(const std::filesystem::path& file);

// Readers see the old file or the new one, never a part.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// A name beside `file` that no other thread or process is using.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file);

// The files below `folder` with the given extension, sorted. A missing folder has none.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension);

// Runs `work`, putting the name of `file` in front of any error.
template <typename Work>
auto Blaming(const std::filesystem::path& file, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

}  // namespace pluck::art
