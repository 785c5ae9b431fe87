// A text with its tags worked out: the letters, and how each is dressed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace pluck {

struct Sprite;

struct RichText {
  // Stands in Letters for an inline sprite.
  static constexpr char32_t kSpriteLetter = U'\uFFFC';

  struct Format {
    std::optional<Color> Fill;
    float Scale = 1;
    bool Underlined = false;
    // An index into Links.
    std::optional<std::size_t> Link;
    const Sprite* Picture = nullptr;
  };

  // A tag that isn't understood stays as text. Bytes that aren't UTF-8 become U+FFFD.
  static RichText Parse(std::string_view markup);
  // Takes tags for text too.
  static RichText Literal(std::string_view text);

  // UTF-8, without the tags and the sprites.
  std::string Plain;
  std::u32string Letters;
  // One for each letter.
  std::vector<Format> Formats;
  std::vector<std::string> Links;
};

}  // namespace pluck
