/*
 * Turns texts into numbers, booleans and pieces, and gives nothing unless the whole text fits.
 * ParseInt, ParseFloat and, after its own check, ParseDigits end in ParseNumber, which relies on
 * std::from_chars to ignore the locale.
 */
#include "core/tools/text_parsing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Vaskel::inline Tools {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. The plus of "+-5" stays, so that text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Overflow sets the error, and trailing text leaves `end` short: "12px" stops after the 2.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  // std::from_chars also reads "inf" and "nan".
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const auto spells = [word = Trim(text)](std::string_view lowerCase) {
    return std::ranges::equal(word, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

// The search rules out the signs and blanks that ParseInt would accept; an empty text passes it
// but fails in ParseInt.
std::optional<int> ParseDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos ? ParseInt(text) : std::nullopt;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // Without a further separator this takes the whole rest, so "a||" gives "a" and two empty
    // pieces.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace Vaskel::inline Tools
