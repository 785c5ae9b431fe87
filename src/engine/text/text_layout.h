// A text, shaped once, and then broken into lines and shrunk to fit a box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

namespace pluck {

class TextLayout {
 public:
  // In canvas units. A text shrinks further if it must, but then counts as clipped.
  static constexpr float kSmallestReadableSize = 20;

  // A glyph or an inline sprite, in canvas units from the middle of the box.
  struct Piece {
    GlyphId Glyph;
    const RichText::Format* Format = nullptr;
    // The pen, on the baseline.
    Vec2 Origin;
    float Size = 0;
    // As wide as its advance and as high as its line.
    Rect Cell;

    Rect PictureRect() const;
    Rect UnderlineRect() const;
  };

  TextLayout(RichText text, const TextStyle& style);
  // Pieces point into it.
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Both cost nothing when asked the same again. A side of the box that is 0 sets no limit.
  Vec2 PreferredSize(float width);
  void Arrange(Vec2 box);

  // As last arranged.
  const std::vector<Piece>& Pieces() const { return _pieces; }
  bool IsClipped() const;
  std::optional<std::string> LinkAt(Vec2 point) const;

 private:
  // Lengths are in ems.
  struct Line {
    std::size_t Begin = 0, End = 0;
    float Width = 0;
    // That of its largest letter.
    float Scale = 1;
  };

  void ShapeParagraph(std::size_t begin, std::size_t end);
  bool MayBreakBefore(std::size_t letter) const;
  Line MakeLine(std::size_t begin, std::size_t end) const;
  std::vector<Line> BreakLines(float boxWidth, float size) const;
  Vec2 Extent(const std::vector<Line>& lines) const;
  float ShrinkToFit(Vec2 box) const;
  void PlaceLine(const Line& line, float boxWidth, float middle);

  RichText _text;
  TextStyle _style;
  std::vector<ShapedGlyph> _glyphs;
  // For each letter, in ems.
  std::vector<float> _advances;
  bool _lacksGlyph = false;

  std::optional<float> _preferredFor;
  Vec2 _preferred;
  std::optional<Vec2> _box;
  float _size = 0;
  std::vector<Piece> _pieces;
};

}  // namespace pluck
