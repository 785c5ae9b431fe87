// A word of a score with the place where it stands, so that every error can name its file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pluck::bake {

// Throws a std::runtime_error that reads "file:line: problem".
[[noreturn]] void FailAt(std::string_view file, int line, std::string_view problem);

struct Word {
  std::string_view Text;
  std::string_view File;
  int Line = 0;

  [[noreturn]] void Fail(std::string_view problem) const { FailAt(File, Line, problem); }

  Word Slice(size_t from, size_t count = std::string_view::npos) const;
  std::vector<Word> Split(char separator) const;

  // These fail unless the whole word is a number within the bounds.
  double Number(double min, double max) const;
  int Integer(int min, int max) const;
};

// The words of each line that has any, without comments. They point into both arguments.
std::vector<std::vector<Word>> SplitIntoLines(std::string_view text, std::string_view file);

}  // namespace pluck::bake
