/*
 * Shapes texts into placed glyphs and traces glyphs as straight edges, both measured in ems. The
 * constructor opens the fonts in the order of kFontNames, and a font's index there becomes part of
 * each GlyphId, which is how Outline finds the font that Shape chose. Shape picks a font for each
 * letter, lets Raqm lay the text out and remembers the result. Outline loads one glyph with
 * FreeType and has OutlineTracer flatten its curves.
 */
#include "engine/text/font_library.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <raqm.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <map>
#include <span>
#include <string>

#include "engine/content/json.h"

namespace pluck {
namespace {

// The typefaces, in the order of their enum, and then the fallbacks.
constexpr std::array kFontNames{"display", "body", "fallback"};
// The index of the first fallback in kFontNames; a new typeface has to move it along.
constexpr unsigned kFirstFallback = 2;

// Large enough that rounding to 64ths of a pixel never shows.
constexpr int kPixelsPerEm = 256;
// FreeType counts in 64ths of a pixel, so an em is 256 * 64 = 16384 units, and 8192 units come out
// as 0.5.
constexpr float kEmsPerUnit = 1.0f / (kPixelsPerEm * 64);
// Unhinted, so that shapes and advances scale evenly, and without bitmaps, which have no outline
// to trace. Shaping and tracing use the same flags, so that advances fit the shapes.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int kEdgesPerCurve = 6;
constexpr std::size_t kMaxRememberedTexts = 2000;

Vec2 InEms(long x, long y) {
  return Vec2(x, y) * kEmsPerUnit;
}

class OutlineTracer {
 public:
  std::vector<OutlineEdge> Trace(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // FreeType hands `this` back as `self`. The lambdas capture nothing, as they must to become C
    // function pointers. The shift and delta left out here are zero, so coordinates arrive
    // unchanged.
    const FT_Outline_Funcs steps{
        .move_to =
            [](Point to, void* self) {
              static_cast<OutlineTracer*>(self)->_pen = InEms(to->x, to->y);
              return 0;
            },
        .line_to = [](Point to, void* self) { return static_cast<OutlineTracer*>(self)->Add({to}); },
        .conic_to = [](Point a, Point to,
                       void* self) { return static_cast<OutlineTracer*>(self)->Add({a, to}); },
        .cubic_to = [](Point a, Point b, Point to,
                       void* self) { return static_cast<OutlineTracer*>(self)->Add({a, b, to}); }};
    FT_Outline_Decompose(&outline, &steps, this);
    return std::move(_edges);
  }

 private:
  // A Bezier curve from the pen. Returns FreeType's code for success.
  int Add(std::initializer_list<const FT_Vector*> points) {
    // The pen and at most three more points, which is a cubic curve.
    std::array<Vec2, 4> controls{_pen};
    std::size_t degree = 0;
    for (const FT_Vector* point : points) controls[++degree] = InEms(point->x, point->y);
    // Steps 1 to 5 give the points inside the curve. A straight line has degree 1 and skips them.
    for (int step = 1; degree > 1 && step < kEdgesPerCurve; ++step) {
      std::array<Vec2, 4> blend = controls;
      // De Casteljau's method: each round blends neighbours and leaves one point fewer, until
      // blend[0] lies on the curve. Halfway along, the heights 0, 1, 0 become 0.5, 0.5 and then
      // 0.5.
      for (std::size_t left = degree; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i)
          blend[i] = Lerp(blend[i], blend[i + 1], static_cast<float>(step) / kEdgesPerCurve);
      }
      LineTo(blend[0]);
    }
    // The end is taken as given and not blended, so that the next edge starts exactly there.
    LineTo(controls[degree]);
    return 0;
  }

  void LineTo(Vec2 to) {
    // Edges of no length are dropped, such as the line that closes a contour already back at its
    // start.
    if (to != _pen) _edges.push_back({_pen, to});
    _pen = to;
  }

  std::vector<OutlineEdge> _edges;
  Vec2 _pen;
};

}  // namespace

struct FontLibrary::State {
  // Closing the library closes its faces.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
  // In the order of kFontNames, as GlyphId's Font is an index into it.
  std::vector<FT_Face> Fonts;
  // The shaper reads a font's tables anew for every text, and the same texts come round again and again.
  std::map<std::pair<Typeface, std::u32string>, std::vector<ShapedGlyph>> Remembered;

  // FreeType answers 0 for a letter that the font lacks.
  bool Has(unsigned font, char32_t letter) const { return FT_Get_Char_Index(Fonts[font], letter) != 0; }

  unsigned FontFor(char32_t letter, Typeface face) const {
    const auto own = static_cast<unsigned>(face);
    // The typefaces draw the middle dot for Catalan's l·l, and it leans on whatever follows.
    if (letter != U'·' && Has(own, letter)) return own;
    for (unsigned font = kFirstFallback; font < Fonts.size(); ++font) {
      if (Has(font, letter)) return font;
    }
    // No font has the letter, so the typeface shows its own sign for a missing glyph.
    return own;
  }

  std::vector<ShapedGlyph> Shape(std::u32string_view letters, Typeface face) const {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> text(letters.begin(), letters.end());
    raqm_set_text(shaper.get(), text.data(), text.size());
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    std::vector<unsigned> fonts;
    for (const char32_t letter : letters) {
      // One entry per letter, so that a glyph's cluster can look up its font below.
      fonts.push_back(FontFor(letter, face));
      raqm_set_freetype_face_range(shaper.get(), Fonts[fonts.back()], fonts.size() - 1, 1);
    }
    if (!raqm_layout(shaper.get())) throw std::runtime_error("A text could not be shaped");

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
      // Glyphs and letters needn't match one to one: a ligature of two letters is one glyph, whose
      // cluster is the first of them. The font is therefore found by cluster and not by the
      // glyph's position.
      shaped.push_back({.Id = {fonts[glyph.cluster], glyph.index},
                        .Letter = glyph.cluster,
                        .Advance = InEms(glyph.x_advance, 0).x,
                        .Offset = InEms(glyph.x_offset, glyph.y_offset)});
    }
    return shaped;
  }
};

FontLibrary::FontLibrary(const std::filesystem::path& bakedFolder) : _state(std::make_unique<State>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw ContentError("The font library could not be started");
  // Handed over before any font is opened, so that the library is closed if the loop throws.
  _state->Library.reset(library);
  for (const char* name : kFontNames) {
    const std::filesystem::path file = bakedFolder / "fonts" / fmt::format("{}.ttf", name);
    FT_Face font = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &font) != 0 || FT_Set_Pixel_Sizes(font, 0, kPixelsPerEm) != 0)
      throw ContentError(fmt::format("{}: the font is missing or damaged", file.string()));
    _state->Fonts.push_back(font);
  }
}

// Defined here because the unique_ptr needs the whole State to delete it.
FontLibrary::~FontLibrary() = default;

std::vector<ShapedGlyph> FontLibrary::Shape(std::u32string_view letters, Typeface face) const {
  if (letters.empty()) return {};
  auto& remembered = _state->Remembered;
  std::pair key(face, std::u32string(letters));
  if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
  // A full store is emptied at a stroke. Callers hold copies, so nothing of theirs is lost.
  if (remembered.size() >= kMaxRememberedTexts) remembered.clear();
  // If shaping throws, nothing is remembered.
  return remembered.emplace(std::move(key), _state->Shape(letters, face)).first->second;
}

std::vector<OutlineEdge> FontLibrary::Outline(GlyphId glyph) const {
  FT_Face font = _state->Fonts[glyph.Font];
  if (FT_Load_Glyph(font, glyph.Index, kLoadFlags) != 0) return {};
  // The outline lies in the font's one glyph slot, which the next load overwrites, so it is traced
  // at once.
  return OutlineTracer().Trace(font->glyph->outline);
}

}  // namespace pluck
