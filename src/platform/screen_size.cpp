/*
 * Splits the text at the first x and reads each half as a whole number within the allowed sides; a
 * half that fails comes back as 0, and then no size is returned but an exception thrown.
 */
#include "platform/screen_size.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace pluck {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// 0 when it isn't one.
int ParseSide(std::string_view text) {
  // Stays 0 when the text is empty or the number overflows, and the range check then refuses it.
  // Parsing stops at the first character that isn't part of a number, so "540px" doesn't reach the
  // end and is refused too.
  int side = 0;
  const char* end = text.data() + text.size();
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  return whole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

Vec2Int ParseScreenSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const Vec2Int size(ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1)));
    if (size.x > 0 && size.y > 0) return size;
  }
  throw std::invalid_argument(fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}",
                                          text, kShortestSide, kLongestSide));
}

}  // namespace pluck
