/*
 * Reads the words of one command in order and turns each into a typed value. The unread remainder
 * stays trimmed at both ends, so it is either empty or begins with a word, and Next relies on this
 * to cut the first word off. The typed readers check that word and throw through Fail when it
 * doesn't fit; the word has been consumed by then, so a failed read can't be repeated.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>

#include "playtest/playtest.h"

namespace pluck {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr float kFarthestPixel = 1e6f;
constexpr float kMostMilliseconds = 1e10f;

// For blank text the first search gives npos, which min clamps to the size. The second search then
// gives npos too, and adding 1 wraps it to 0, so the result is empty.
std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

// The number has to fill the whole word: for "12x" reading stops at the x, and the result is
// nullopt.
template <class T>
std::optional<T> Parse(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

// Only a view is kept, so the characters of the line must outlive this object.
Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

void Arguments::RequireUsedUp() const {
  if (!AreUsedUp()) Fail("nothing more", _rest);
}

std::string Arguments::Word() {
  const std::string_view word = Next();
  if (word.empty()) Fail("a word", word);
  return std::string(word);
}

int Arguments::Count() {
  const std::string_view word = Next();
  const std::optional<int> count = Parse<int>(word);
  if (!count || *count < 0) Fail("a count", word);
  return *count;
}

Seconds Arguments::Milliseconds() {
  return std::chrono::duration<float, std::milli>(Number(0, kMostMilliseconds, "milliseconds"));
}

Vec2 Arguments::Point() {
  const float x = Number(-kFarthestPixel, kFarthestPixel, "an x in pixels");
  return {x, Number(-kFarthestPixel, kFarthestPixel, "a y in pixels")};
}

DateTime Arguments::Date() {
  using namespace std::chrono;
  const std::string word(Next());
  std::tm parts{};
  const char* end = strptime(word.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  // tm counts years from 1900 and months from 0. strptime takes any day up to 31, so it is ok()
  // that refuses 2027-02-30.
  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  if (!end || *end != '\0' || !date.ok()) Fail("a date such as 2027-03-10T12:00:00", word);
  return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::string_view Arguments::Next() {
  const std::string_view word = _rest.substr(0, _rest.find_first_of(kSpaces));
  _rest = Trim(_rest.substr(word.size()));
  return word;
}

float Arguments::Number(float min, float max, std::string_view expected) {
  const std::string_view word = Next();
  const std::optional<float> number = Parse<float>(word);
  // from_chars also reads "nan" and "inf". The first fails both comparisons and the second lies
  // outside any finite range, so both are refused.
  if (number && *number >= min && *number <= max) return *number;
  Fail(expected, word);
}

void Arguments::Fail(std::string_view expected, std::string_view found) {
  throw PlaytestError(
      fmt::format("Expected {}, found {}", expected, found.empty() ? "nothing" : fmt::format("'{}'", found)));
}

}  // namespace pluck
