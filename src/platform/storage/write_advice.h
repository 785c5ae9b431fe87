// What a player can do about a file or folder that the game may not write, which depends on why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pluck {

// For a disk that can only be read, a full one, and a file or folder that belongs to another user or that its
// owner may not write: sentences to follow the failure, for `what`, such as "the data folder", at `path`.
// Nothing for another cause, which only the caller knows what to do about.
std::optional<std::string> WriteAdvice(std::string_view what, const std::filesystem::path& path,
                                       std::error_code cause);

}  // namespace pluck
