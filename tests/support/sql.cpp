/*
 * Opens the database, runs the statements and closes it again, and fails the test when SQLite
 * reports an error.
 */
#include "support/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pluck {

std::string Sql(const std::filesystem::path& file, const std::string& statements) {
  sqlite3* connection = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK) << file;
  std::string result;
  char* error = nullptr;
  const auto keep = [](void* into, int, char** columns, char**) {
    *static_cast<std::string*>(into) = columns[0] ? columns[0] : "";
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), keep, &result, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(connection);
  return result;
}

}  // namespace pluck
