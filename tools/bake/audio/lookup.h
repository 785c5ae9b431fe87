// Finds a value in a table of names.
#pragma once

#include <map>
#include <optional>
#include <string_view>

namespace pluck::bake {

template <typename T>
using NameTable = std::map<std::string_view, T>;

template <typename T>
std::optional<T> Lookup(const NameTable<T>& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace pluck::bake
