/*
 * Shapes a text once in ems, then breaks, shrinks and places it for whatever box is asked. The
 * constructor fills _glyphs and sums their advances per letter in _advances, and lines are later
 * measured from those sums without shaping again. PreferredSize measures at the style's size,
 * while Arrange finds a size with ShrinkToFit, breaks the lines at it and fills _pieces. LinkAt
 * reads what Arrange left, so Arrange comes first.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/content/assets.h"

namespace pluck {
namespace {

// In ems.
constexpr float kLineGap = 0.24f;
constexpr float kCapitalHeight = 0.73f;
constexpr float kPictureHeight = 1.15f;
constexpr float kPictureMargin = 0.04f;
constexpr float kUnderlineTop = -0.1f;
constexpr float kUnderlineBottom = -0.18f;
// A box of exactly the preferred size fits, whatever the rounding.
constexpr float kSlack = 0.001f;

// Each step halves the gap, so nine leave 1/512 of it: under 0.05 units for a gap of 24.
constexpr int kShrinkSteps = 9;

Vec2 PictureSize(const Sprite& sprite) {
  return sprite.Size * (kPictureHeight / sprite.Size.y);
}

// Kana and ideographs, which are written without spaces.
bool BreaksAnywhere(char32_t letter) {
  return letter >= U'\u3041' && letter <= U'\u9FFF';
}

}  // namespace

Rect TextLayout::Piece::PictureRect() const {
  const Vec2 middle(Cell.Center().x, Origin.y + Size * kCapitalHeight / 2);
  const Vec2 half = PictureSize(*Format->Picture) * (Size / 2);
  return {middle - half, middle + half};
}

Rect TextLayout::Piece::UnderlineRect() const {
  return {{Cell.Min.x, Origin.y + Size * kUnderlineBottom}, {Cell.Max.x, Origin.y + Size * kUnderlineTop}};
}

// _advances is sized from _text, not from the moved parameter, which relies on _text being
// declared first. Line breaks aren't shaped, so they keep an advance of 0.
TextLayout::TextLayout(RichText text, const TextStyle& style)
    : _text(std::move(text)), _style(style), _advances(_text.Letters.size()) {
  for (std::size_t begin = 0; begin < _text.Letters.size();) {
    const std::size_t end = std::min(_text.Letters.find(U'\n', begin), _text.Letters.size());
    ShapeParagraph(begin, end);
    begin = end + 1;
  }
}

void TextLayout::ShapeParagraph(std::size_t begin, std::size_t end) {
  const auto letters = std::u32string_view(_text.Letters).substr(begin, end - begin);
  for (ShapedGlyph glyph : Assets::Current().Fonts.Shape(letters, _style.Face)) {
    glyph.Letter += begin;
    const RichText::Format& format = _text.Formats[glyph.Letter];
    if (format.Picture) {
      // The sprite's width replaces that of its letter, and a font without that letter doesn't
      // count as lacking a glyph.
      glyph.Advance = PictureSize(*format.Picture).x + 2 * kPictureMargin;
    } else if (glyph.Id.Index == 0) {
      _lacksGlyph = true;
    }
    // Added up, as one letter may have several glyphs. The scale goes in here, while glyph.Advance
    // stays without it for PlaceLine to apply.
    _advances[glyph.Letter] += glyph.Advance * format.Scale;
    _glyphs.push_back(glyph);
  }
}

// Needs a letter before this one. No break comes before a space, so a run of spaces breaks after
// its last; "well-known" may break before the k, but " -5" not before the 5.
bool TextLayout::MayBreakBefore(std::size_t letter) const {
  const char32_t before = _text.Letters[letter - 1];
  const char32_t next = _text.Letters[letter];
  // French sets these apart with a space, but they belong to the word before.
  if (std::u32string_view(U" !?:;").find(next) != std::u32string_view::npos) return false;
  const bool afterHyphen = before == U'-' && letter >= 2 && _text.Letters[letter - 2] != U' ';
  return before == U' ' || afterHyphen || BreaksAnywhere(next);
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end) const {
  // An empty line is as high as plain text, while a line of small letters alone is lower.
  Line line{begin, end, 0, begin < end ? 0.0f : 1.0f};
  for (std::size_t i = begin; i < end; ++i) {
    line.Width += _advances[i];
    line.Scale = std::max(line.Scale, _text.Formats[i].Scale);
  }
  return line;
}

// A word that is too long for a line stays whole, and the text shrinks instead.
std::vector<TextLayout::Line> TextLayout::BreakLines(float boxWidth, float size) const {
  const bool wraps = _style.Wrap && boxWidth > 0;
  const float limit = boxWidth / size - 2 * _style.Material.OutlineWidth + kSlack;
  const std::u32string& letters = _text.Letters;
  std::vector<Line> lines;
  std::size_t begin = 0;
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == U'\n') {
      lines.push_back(MakeLine(begin, i));
      begin = i + 1;
      width = 0;
      continue;
    }
    if (i > begin && MayBreakBefore(i)) lastBreak = i;
    width += _advances[i];
    // Spaces may hang over the limit, and a line with no break inside it just runs on.
    if (!wraps || width <= limit || letters[i] == U' ' || lastBreak <= begin) continue;
    std::size_t end = lastBreak;
    while (end > begin && letters[end - 1] == U' ') --end;
    lines.push_back(MakeLine(begin, end));
    begin = lastBreak;
    width = MakeLine(begin, i + 1).Width;
  }
  lines.push_back(MakeLine(begin, letters.size()));
  return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
  // Starts one gap short, so that two plain lines come to 2.24 ems, with a gap only between them.
  Vec2 extent(0, -kLineGap);
  for (const Line& line : lines) extent = {std::max(extent.x, line.Width), extent.y + line.Scale + kLineGap};
  if (extent.x > 0) extent.x += 2 * _style.Material.OutlineWidth;
  return extent;
}

Vec2 TextLayout::PreferredSize(float width) {
  if (_preferredFor != width) {
    _preferredFor = width;
    _preferred = Extent(BreakLines(width, _style.Size)) * _style.Size;
  }
  return _preferred;
}

float TextLayout::ShrinkToFit(Vec2 box) const {
  // The largest size at which the lines, as they break at `size`, fit.
  const auto roomAt = [&](float size) {
    const Vec2 extent = Extent(BreakLines(box.x, size));
    float room = _style.Size;
    for (int axis = 0; axis < 2; ++axis) {
      if (box[axis] > 0 && (extent[axis] - 2 * kSlack) * room > box[axis]) room = box[axis] / extent[axis];
    }
    return room;
  };
  // Smaller letters may wrap into fewer lines, so a size above this first answer can fit too, and
  // the loop closes in on it. Without wrapping the breaks don't change, and the first answer
  // stands.
  float fits = roomAt(_style.Size);
  float tooLarge = _style.Size;
  for (int step = 0; _style.Wrap && fits < tooLarge && step < kShrinkSteps; ++step) {
    const float size = (fits + tooLarge) / 2;
    (roomAt(size) >= size ? fits : tooLarge) = size;
  }
  return fits;
}

void TextLayout::Arrange(Vec2 box) {
  if (_box == box) return;
  _box = box;
  _size = ShrinkToFit(box);
  _pieces.clear();
  const std::vector<Line> lines = BreakLines(box.x, _size);
  float top = Extent(lines).y / 2;
  for (const Line& line : lines) {
    PlaceLine(line, box.x, (top - line.Scale / 2) * _size);
    top -= line.Scale + kLineGap;
  }
}

// Capitals and digits are what the eye centres, so they stand round `middle`.
void TextLayout::PlaceLine(const Line& line, float boxWidth, float middle) {
  const float width = line.Width * _size;
  const float edge = boxWidth / 2 - _style.Material.OutlineWidth * _size;
  float pen = -width / 2;
  if (_style.Align == TextAlign::Left) pen = -edge;
  if (_style.Align == TextAlign::Right) pen = edge - width;
  const float baseline = middle - line.Scale * _size * kCapitalHeight / 2;
  // Half the gap goes to each side, so the cells of neighbouring lines meet.
  const float halfHeight = (line.Scale + kLineGap) * _size / 2;

  // Glyphs are stored as seen from left to right, which may differ from letter order, so the
  // line's own are picked out by Letter.
  for (const ShapedGlyph& glyph : _glyphs) {
    if (glyph.Letter < line.Begin || glyph.Letter >= line.End) continue;
    const RichText::Format& format = _text.Formats[glyph.Letter];
    const float size = _size * format.Scale;
    const float next = pen + glyph.Advance * size;
    _pieces.push_back({.Glyph = glyph.Id,
                       .Format = &format,
                       .Origin = Vec2(pen, baseline) + glyph.Offset * size,
                       .Size = size,
                       .Cell = {{pen, middle - halfHeight}, {next, middle + halfHeight}}});
    pen = next;
  }
}

bool TextLayout::IsClipped() const {
  // A style of 16 that didn't shrink isn't clipped, but one of 48 shrunk to 18 is.
  return _lacksGlyph || (!_pieces.empty() && _size < std::min(_style.Size, kSmallestReadableSize));
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const Piece& piece : _pieces) {
    if (piece.Format->Link && piece.Cell.Contains(point)) return _text.Links[*piece.Format->Link];
  }
  return std::nullopt;
}

}  // namespace pluck
