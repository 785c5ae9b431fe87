// A database file as another program would write it.
#pragma once

#include <filesystem>
#include <string>

namespace pluck {

// Runs SQL statements on the file, and returns the first column of the last row that they give.
std::string Sql(const std::filesystem::path& file, const std::string& statements);

}  // namespace pluck
