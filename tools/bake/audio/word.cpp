/*
 * Cuts a score into words without copying its text, and reads numbers from them. Each piece
 * inherits the file and line of the word it was cut from, so a failure at any depth can still name
 * its place.
 */
#include "word.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace pluck::bake {
namespace {

template <typename T>
T ParseNumber(const Word& word, T min, T max, std::string_view kind) {
  T value{};
  const char* end = word.Text.data() + word.Text.size();
  const auto [stop, error] = std::from_chars(word.Text.data(), end, value);
  const bool inRange = value >= min && value <= max;
  // Requiring `stop` to be the end rejects \"3.5\" as a whole number and \"12x\" as either kind. A
  // NaN fails both comparisons, so it counts as out of range.
  if (error != std::errc() || stop != end || !inRange) {
    word.Fail(fmt::format("'{}' is not {} from {} to {}", word.Text, kind, min, max));
  }
  return value;
}

}  // namespace

void FailAt(std::string_view file, int line, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, line, problem));
}

Word Word::Slice(size_t from, size_t count) const {
  return {Text.substr(from, count), File, Line};
}

std::vector<Word> Word::Split(char separator) const {
  std::vector<Word> pieces;
  // Running up to and including the size yields an empty piece after a final separator: \"a,\"
  // gives \"a\" and \"\". An empty text gives one empty piece.
  for (size_t from = 0; from <= Text.size(); from += pieces.back().Text.size() + 1) {
    pieces.push_back(Slice(from, Text.substr(from).find(separator)));
  }
  return pieces;
}

double Word::Number(double min, double max) const {
  return ParseNumber(*this, min, max, "a number");
}

int Word::Integer(int min, int max) const {
  return ParseNumber(*this, min, max, "a whole number");
}

std::vector<std::vector<Word>> SplitIntoLines(std::string_view text, std::string_view file) {
  constexpr std::string_view kBlanks = " \t\r";
  std::vector<std::vector<Word>> lines;
  int number = 0;
  for (Word line : Word{text, file}.Split('\n')) {
    // Blank lines are counted too, so the numbers match those of the file.
    line.Line = ++number;
    std::vector<Word> words;
    size_t from = line.Text.find_first_not_of(kBlanks);
    // A '#' opens a comment only where a word would start, so \"F#\" stays whole.
    while (from != std::string_view::npos && line.Text[from] != '#') {
      words.push_back(line.Slice(from, line.Text.substr(from).find_first_of(kBlanks)));
      from = line.Text.find_first_not_of(kBlanks, from + words.back().Text.size());
    }
    if (!words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

}  // namespace pluck::bake
