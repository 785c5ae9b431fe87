// Whole files in the game's data folder. A name is a plain file name, never a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pluck {

class DataFiles {
 public:
  virtual ~DataFiles() = default;
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // Whether anything is there under the name, even what Read can't read: a folder, or a file kept from us.
  virtual bool Exists(std::string_view name) const { return Read(name).has_value(); }
  // Replaces the file atomically. False, with the old file intact, when that fails.
  virtual bool Write(std::string_view name, std::string_view contents) = 0;
  // Moves whatever is there, a folder too, to a name that holds nothing. False, with nothing moved, when that
  // fails.
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  virtual void Delete(std::string_view name) = 0;
};

}  // namespace pluck
