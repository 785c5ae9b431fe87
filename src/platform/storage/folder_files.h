// Whole files in a folder on the disk.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/ports/data_files.h"

namespace pluck {

// A name that could reach outside the folder throws std::invalid_argument.
class FolderFiles : public DataFiles {
 public:
  explicit FolderFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view name) const override;
  bool Exists(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view contents) override;
  bool Rename(std::string_view from, std::string_view to) override;
  void Delete(std::string_view name) override;

 private:
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path _folder;
  // Those whose last write failed.
  std::set<std::string, std::less<>> _failing;
};

}  // namespace pluck
