#include "engine/text/text_painter.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/text/glyph_field.h"
#include "engine/text/text_layout.h"

namespace pluck {
namespace {

// Glyphs have no smaller mip levels.
constexpr float kFinestLevel = -16;
// An edge is blurred over a little less than a pixel, which keeps small letters crisp.
constexpr float kEdgeSharpness = 1.15f;
constexpr float kWidestSwell = GlyphField::kReach - 2 / GlyphField::kTexelsPerEm;

// Each coat is laid over the whole text before the next, so that an outline never covers a neighbour.
class TextPainter {
 public:
  TextPainter(Painter& painter, const Plane& plane, const TextLayout& layout)
      : _painter(painter), _plane(plane), _layout(layout), _pixelsPerUnit(painter.PixelsPerUnit(plane)) {}

  // `swell` and `drop` are in ems.
  void PaintBehind(Color color, float swell, float drop) {
    if (color.A <= 0) return;
    for (const TextLayout::Piece& piece : _layout.Pieces()) {
      if (!piece.Format->Picture) PaintLetter(piece, color, swell, drop);
    }
  }

  void PaintFill(Color fill, Color tint) {
    for (const TextLayout::Piece& piece : _layout.Pieces()) {
      if (const Sprite* picture = piece.Format->Picture) {
        _painter.DrawSprite(_plane, piece.PictureRect(), *picture, kWhite.WithAlpha(tint.A));
      } else {
        PaintLetter(piece, piece.Format->Fill.value_or(fill) * tint, 0, 0);
      }
    }
  }

 private:
  void PaintLetter(const TextLayout::Piece& piece, Color color, float swell, float drop) {
    const Vec2 shift(0, -drop * piece.Size);
    if (piece.Format->Underlined) {
      const Rect line = piece.UnderlineRect();
      const Vec2 grown(0, swell * piece.Size);
      _painter.DrawSprite(_plane, {line.Min + shift - grown, line.Max + shift + grown}, GetSprite("white"),
                          color);
    }

    const TexturePages::Glyph glyph = _painter.Pages().Find(piece.Glyph);
    const float pixelsPerEm = piece.Size * _pixelsPerUnit;
    if (glyph.Bounds.Size().x <= 0 || pixelsPerEm <= 0) return;
    swell = std::min(swell, kWidestSwell);
    constexpr float kRange = GlyphField::kReach + GlyphField::kDepth;
    const float edge = (GlyphField::kReach - swell) / kRange;
    // However small the letter, the field's rim stays clear.
    const float gain = std::max(kRange * pixelsPerEm * kEdgeSharpness, 0.5f / edge);
    const Ink ink{.Page = glyph.Region.Page,
                  .Tint = color,
                  .Filter = {.Gain = gain, .Bias = 0.5f - edge * gain, .LevelBias = kFinestLevel}};

    // Only as much of the field as this coat can cover.
    const float trim = std::max(GlyphField::kReach - swell - 1 / pixelsPerEm, 1 / GlyphField::kTexelsPerEm);
    const Vec2 uvTrim = glyph.Region.Uv.Size() / glyph.Bounds.Size() * trim;
    const Vec2 pen = piece.Origin + shift;
    _painter.DrawRect(
        _plane, {pen + (glyph.Bounds.Min + trim) * piece.Size, pen + (glyph.Bounds.Max - trim) * piece.Size},
        {glyph.Region.Uv.Min + uvTrim, glyph.Region.Uv.Max - uvTrim}, ink);
  }

  Painter& _painter;
  const Plane& _plane;
  const TextLayout& _layout;
  float _pixelsPerUnit;
};

}  // namespace

void PaintText(Painter& painter, const Plane& plane, const TextLayout& layout, const TextStyle& style,
               Color tint) {
  const TextMaterial& material = style.Material;
  // The dark coats show through a fading fill, so they fade sooner.
  const float fade = Clamp01(tint.A * style.Fill.A);
  const Color behind = kWhite.WithAlpha(fade * fade * painter.Alpha());
  TextPainter text(painter, plane, layout);
  if (material.ShadowDrop != 0)
    text.PaintBehind(material.Shadow * behind, material.OutlineWidth, material.ShadowDrop);
  if (material.OutlineWidth > 0) text.PaintBehind(material.Outline * behind, material.OutlineWidth, 0);
  text.PaintFill(style.Fill, tint);
}

}  // namespace pluck
