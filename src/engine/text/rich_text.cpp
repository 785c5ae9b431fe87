/*
 * Reads a marked-up or literal string from front to back into letters with a format apiece. Read
 * takes one tag or one UTF-8 letter at a time; tags change the parser's state, and Append stamps
 * that state on the letters that follow. Colours and sizes nest on stacks, while underline and
 * link are single values. A Parser serves for one text, since Read moves its result out.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>

#include "engine/content/assets.h"

namespace pluck {
namespace {

struct Decoded {
  char32_t Letter;
  std::size_t Length;
};

// The text must not be empty. The leading one bits give the length: for C3 A9 it is 2, the lead
// keeps its low bits, 3, and 3 << 6 | 0x29 is U+00E9. Bad input uses up one byte, so reading
// resumes at the very next.
Decoded DecodeFirst(std::string_view text) {
  constexpr Decoded kInvalid{U'\uFFFD', 1};
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return kInvalid;
  char32_t letter = lead & (0x7FU >> length);
  for (const char next : text.substr(1, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if (std::countl_one(byte) != 1) return kInvalid;
    letter = letter << 6 | (byte & 0x3FU);
  }
  return letter > U'\U0010FFFF' ? kInvalid : Decoded{letter, length};
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// "150%" gives 1.5. A failed or overflowing number leaves percent at 0 and is refused, and so is
// "12.5%", where ".5%" is left over.
std::optional<float> ParsePercentage(std::string_view value) {
  int percent = 0;
  const char* end = value.data() + value.size();
  const auto parsed = std::from_chars(value.data(), end, percent);
  if (percent <= 0 || std::string_view(parsed.ptr, end) != "%") return std::nullopt;
  return static_cast<float>(percent) / 100;
}

class Parser {
 public:
  RichText Read(std::string_view text, bool withTags) {
    while (!text.empty()) {
      const std::size_t close = withTags && text.starts_with('<') ? text.find('>') : std::string_view::npos;
      // A refused tag falls through: its '<' becomes a letter, and what follows is read as text.
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      const Decoded decoded = DecodeFirst(text);
      _text.Plain.append(text.substr(0, decoded.Length));
      Append(decoded.Letter);
      text.remove_prefix(decoded.Length);
    }
    return std::move(_text);
  }

 private:
  // Letters and Formats grow together, as the layout looks formats up by letter index. A sprite
  // comes here straight from Open, so it leaves nothing in Plain.
  void Append(char32_t letter, const Sprite* picture = nullptr) {
    _text.Letters.push_back(letter);
    _text.Formats.push_back({.Fill = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                             .Scale = _scales.empty() ? 1 : _scales.back(),
                             .Underlined = _underlined,
                             .Link = _link,
                             .Picture = picture});
  }

  bool ApplyTag(std::string_view tag) {
    if (const std::size_t equals = tag.find('='); equals != std::string_view::npos)
      return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
    if (tag == "u" || tag == "/u") {
      _underlined = tag == "u";
    } else if (tag == "/link") {
      _link.reset();
    } else if (tag == "/color") {
      // A closing tag with nothing open is swallowed without effect.
      if (!_colors.empty()) _colors.pop_back();
    } else if (tag == "/size") {
      if (!_scales.empty()) _scales.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const auto color = Color::Parse(value);
      if (color) _colors.push_back(*color);
      return color.has_value();
    }
    if (name == "size") {
      const auto scale = ParsePercentage(value);
      if (scale) _scales.push_back(*scale);
      return scale.has_value();
    }
    if (name == "sprite") {
      const Sprite* sprite = Assets::Current().Sprites.Find(value);
      if (sprite) Append(RichText::kSpriteLetter, sprite);
      return sprite != nullptr;
    }
    if (name != "link") return false;
    // Taken before the entry is added, so it is that entry's index.
    _link = _text.Links.size();
    _text.Links.emplace_back(value);
    return true;
  }

  RichText _text;
  std::vector<Color> _colors;
  std::vector<float> _scales;
  bool _underlined = false;
  std::optional<std::size_t> _link;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  return Parser().Read(markup, true);
}

RichText RichText::Literal(std::string_view text) {
  return Parser().Read(text, false);
}

}  // namespace pluck
