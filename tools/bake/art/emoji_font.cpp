/*
 * Turns an emoji, given as UTF-8 text, into a picture with straight alpha. raqm shapes the text
 * into glyphs, FreeType loads the one that carries the picture at the font's first bitmap size,
 * and its premultiplied BGRA pixels are converted. Each draw refills the face's one glyph slot, so
 * draws on the same font must not overlap.
 */
#include "emoji_font.h"

#include <raqm.h>

#include <stdexcept>

namespace pluck::art {
namespace {

// Shaping joins a sequence into one glyph. Variation selectors stay behind as glyphs without width.
FT_UInt GlyphOf(FT_Face face, const std::string& emoji) {
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  if (!raqm_set_text_utf8(shaper.get(), emoji.data(), emoji.size()) ||
      !raqm_set_freetype_face(shaper.get(), face) ||
      !raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_COLOR) || !raqm_layout(shaper.get())) {
    throw std::runtime_error("cannot shape \"" + emoji + "\"");
  }
  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  // Index 0 stands for a character that the font lacks.
  bool single = count > 0 && glyphs[0].index != 0;
  for (size_t i = 1; i < count; ++i) single = single && glyphs[i].x_advance == 0;
  if (!single) throw std::runtime_error("\"" + emoji + "\" is not one picture of the emoji font");
  return glyphs[0].index;
}

Pixel FromPremultipliedBgra(const uint8_t* bgra) {
  const uint8_t alpha = bgra[3];
  // Avoids dividing by zero below.
  if (alpha == 0) return {};
  const auto straight = [alpha](int value) {
    // Half of alpha is added to round to nearest: value 50 at alpha 100 gives (12750 + 50) / 100 =
    // 128.
    return static_cast<uint8_t>((value * 255 + alpha / 2) / alpha);
  };
  return {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), alpha};
}

}  // namespace

EmojiFont::EmojiFont(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  // This also frees the face, so the face needs no release of its own.
  _library.reset(library, FT_Done_FreeType);
  if (FT_New_Face(library, file.c_str(), 0, &_face) != 0 || FT_Select_Size(_face, 0) != 0) {
    throw std::runtime_error(file.string() + ": not a colour bitmap font");
  }
}

Image EmojiFont::Draw(const std::string& emoji) {
  // A reference into the glyph slot, so it shows the new picture once the load below has
  // succeeded.
  const FT_Bitmap& bitmap = _face->glyph->bitmap;
  if (FT_Load_Glyph(_face, GlyphOf(_face, emoji), FT_LOAD_COLOR) != 0 ||
      bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw std::runtime_error("the emoji font has no picture for \"" + emoji + "\"");
  }
  Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // The pitch is a row's length in bytes, which may exceed four times the width.
      image.At(x, y) = FromPremultipliedBgra(&bitmap.buffer[y * bitmap.pitch + x * 4]);
    }
  }
  return image;
}

}  // namespace pluck::art
