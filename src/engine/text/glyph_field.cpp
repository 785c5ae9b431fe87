/*
 * Turns a glyph's outline into a grid of bytes that hold the distance to that outline, counted
 * positive inwards. Of sizes the grid from the edges and passes them one by one to a
 * DistanceField, which gathers two things per texel: the squared distance to the nearest edge, and
 * the winding changes along the row. Texels joins the two, so it comes after the last edge.
 */
#include "engine/text/glyph_field.h"

#include <algorithm>
#include <cmath>

namespace pluck {
namespace {

constexpr float kReachTexels = GlyphField::kReach * GlyphField::kTexelsPerEm;
constexpr float kDepthTexels = GlyphField::kDepth * GlyphField::kTexelsPerEm;

// Exact distances to an outline. Positions are in texels, with the texels' centres on whole numbers.
class DistanceField {
 public:
  // Squares start at the reach, 14 texels, so anything farther out comes out as 0 and MeasureRound
  // can leave it alone.
  explicit DistanceField(Vec2Int size)
      : _size(size), _squares(Index(0, size.y), kReachTexels * kReachTexels), _crossings(_squares.size()) {}

  void AddEdge(Vec2 from, Vec2 to) {
    MeasureRound(from, to);
    CountCrossings(from, to);
  }

  std::vector<std::uint8_t> Texels() const {
    std::vector<std::uint8_t> texels(_squares.size());
    for (int y = 0; y < _size.y; ++y) {
      int winding = 0;
      for (std::size_t i = Index(0, y), end = Index(0, y + 1); i < end; ++i) {
        winding += _crossings[i];
        const float inwards = std::sqrt(_squares[i]) * (winding == 0 ? -1.0f : 1.0f);
        // On the outline itself this is 14 / 21, stored as 170; 7 texels or more inside give 255.
        const float value = Clamp01((inwards + kReachTexels) / (kReachTexels + kDepthTexels));
        texels[i] = static_cast<std::uint8_t>(std::lround(value * 255));
      }
    }
    return texels;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

  void MeasureRound(Vec2 from, Vec2 to) {
    const Vec2Int first = glm::max(Vec2Int(glm::min(from, to) - kReachTexels), 0);
    const Vec2Int last = glm::min(Vec2Int(glm::max(from, to) + kReachTexels), _size - 1);
    const Vec2 along = to - from;
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-12f);
    for (int y = first.y; y <= last.y; ++y) {
      float* row = &_squares[Index(0, y)];
      const float down = static_cast<float>(y) - from.y;
      for (int x = first.x; x <= last.x; ++x) {
        const float across = static_cast<float>(x) - from.x;
        const float t = Clamp01(across * projector.x + down * projector.y);
        const float dx = across - along.x * t;
        const float dy = down - along.y * t;
        row[x] = std::min(row[x], dx * dx + dy * dy);
      }
    }
  }

  // Summed along a row, these give each texel's winding number.
  void CountCrossings(Vec2 from, Vec2 to) {
    const auto end = static_cast<int>(std::ceil(std::max(from.y, to.y)));
    // The row at the larger end is left out: a corner shared by two edges counts once, and a level
    // edge has no rows, so the division below is never by zero.
    for (auto y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < end; ++y) {
      const float x = Lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
      _crossings[Index(static_cast<int>(std::ceil(x)), y)] += to.y > from.y ? 1 : -1;
    }
  }

  Vec2Int _size;
  std::vector<float> _squares;
  std::vector<int> _crossings;
};

}  // namespace

GlyphField GlyphField::Of(const std::vector<OutlineEdge>& edges) {
  if (edges.empty()) return {};
  Rect ink{edges.front().From, edges.front().From};
  // Taking To alone is enough because the contours are closed.
  for (const OutlineEdge& edge : edges) ink = {glm::min(ink.Min, edge.To), glm::max(ink.Max, edge.To)};
  const Vec2 low = glm::floor(ink.Min * kTexelsPerEm - kReachTexels);
  const Vec2 high = glm::ceil(ink.Max * kTexelsPerEm + kReachTexels);
  const Vec2Int size(high - low);

  DistanceField field(size);
  const auto inField = [&](Vec2 ems) {
    // y turns over, as rows run from the top, and the half puts texel centres on whole numbers.
    return Vec2(ems.x * kTexelsPerEm - low.x, high.y - ems.y * kTexelsPerEm) - 0.5f;
  };
  for (const OutlineEdge& edge : edges) field.AddEdge(inField(edge.From), inField(edge.To));
  return {{low / kTexelsPerEm, high / kTexelsPerEm}, size, field.Texels()};
}

}  // namespace pluck
