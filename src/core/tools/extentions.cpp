/*
 * Stateless helpers that format and parse durations, change node trees, convert layers and
 * positions, and normalise text. The parsers give nothing for malformed input instead of a partial
 * result.
 */
#include "core/tools/extentions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/tools/text_parsing.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Vaskel::inline Tools::Extentions {

std::string FormatTime(std::chrono::duration<double> duration, bool activeDuration) {
  // Negative times count as 0. Rounding to milliseconds before cutting to seconds absorbs
  // floating-point error: 4.99999 shows as 5, but 4.9 as 4.
  const long long total = std::llround(std::max(duration.count(), 0.0) * 1000) / 1000;
  const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60;
  const long long seconds = total % 60;
  // A second unit of zero is dropped: 26 hours give "01d 02h", 24 hours and 59 minutes just "01d".
  if (days > 0) return hours > 0 ? fmt::format("{:02}d {:02}h", days, hours) : fmt::format("{:02}d", days);
  if (hours > 0) {
    return minutes > 0 ? fmt::format("{:02}h {:02}m", hours, minutes) : fmt::format("{:02}h", hours);
  }
  return seconds > 0 || activeDuration ? fmt::format("{:02}:{:02}", minutes, seconds)
                                       : fmt::format("{:02}m", minutes);
}

std::optional<std::chrono::milliseconds> TryParseDuration(std::string_view text) {
  constexpr std::size_t kPoint = std::string_view("hh:mm:ss").size();
  // Eight characters, the point and three digits. At that length TryParseDurationInt can only
  // accept two digits in each piece, and the fraction is already in milliseconds.
  if (text.size() != kPoint + 4 || text[kPoint] != '.') return std::nullopt;
  const auto whole = TryParseDurationInt(text.substr(0, kPoint));
  const auto fraction = ParseDigits(text.substr(kPoint + 1));
  if (!whole || !fraction) return std::nullopt;
  return *whole + std::chrono::milliseconds(*fraction);
}

std::optional<std::chrono::seconds> TryParseDurationInt(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, ':');
  if (pieces.size() != 3) return std::nullopt;
  int total = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::optional<int> number = ParseDigits(pieces[i]);
    if (!number || pieces[i].size() > 2 || *number >= (i == 0 ? 24 : 60)) return std::nullopt;
    // "0:1:30" runs through 0, 1 and 90. An empty piece fails in ParseDigits.
    total = total * 60 + *number;
  }
  return std::chrono::seconds(total);
}

// Exceptions are matched by address.
void DestroyChildren(const Node& parent, std::initializer_list<const Node*> except) {
  for (Node& child : parent.Children()) {
    if (std::ranges::find(except, &child) == except.end()) child.Destroy();
  }
}

void SetLayerRecursively(Node& node, int layer) {
  node.Visit([layer](Node& each) { each.SetLayer(layer); });
}

int GetLayer(std::uint32_t mask) {
  // The floor of 1 keeps log2 away from zero, so an empty mask gives layer 0, as mask 1 does; 256
  // gives 8.
  return static_cast<int>(std::lrint(std::log2(std::max(mask, 1U))));
}

// Goes through screen pixels, then back into the world at the canvas plane's distance. The canvas
// must have a camera.
Vec3 GetCanvasPosition(Vec3 worldPoint, const Camera& worldCamera, const Canvas& canvas) {
  const Vec2 pixels = worldCamera.WorldToScreenPoint(worldPoint);
  return canvas.GetCamera()->ScreenToWorldPoint(pixels, canvas.PlaneDistance());
}

std::string FlattenText(std::string_view text) {
  std::string flat;
  // Unsigned, because std::tolower is undefined for negative values.
  for (const unsigned char c : text) {
    if (c != ' ' && c != '_') flat += static_cast<char>(std::tolower(c));
  }
  return flat;
}

}  // namespace Vaskel::inline Tools::Extentions
