/*
 * Reads an SVG file and makes finished sprites from it. The constructor loads the text, keeps a
 * copy of the root tag for looking up attributes, and inserts the shared parts. ListVariants
 * gathers the placeholder values of each variant from the file and its palettes, and Instantiate
 * then fills in one such set, embeds the emoji and sets the size, scale and slice. Neither changes
 * the template, so it can serve for many sprites.
 */
#include "svg_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "emoji_font.h"
#include "files.h"

namespace pluck::art {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

// Separators in a row count as one, and those at either end are skipped, so no word is empty.
std::vector<std::string> Split(const std::string& text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(separators); start != std::string::npos;) {
    const size_t end = text.find_first_of(separators, start);
    // For the last word `end` is npos, which makes substr run to the end of the text and the next
    // search find nothing.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

template <size_t Count>
std::array<double, Count> ParseNumbers(std::string_view attribute, const std::string& text) {
  std::istringstream stream(text);
  std::array<double, Count> numbers{};
  for (double& number : numbers) stream >> number;
  // Reading the last number must reach the end of the text, so "24px" and "24 " are refused, as is
  // an empty text. Zero passes.
  if (stream.fail() || !stream.eof() || std::ranges::min(numbers) < 0) {
    throw std::runtime_error(
        fmt::format("{} must be {} plain number(s), not \"{}\"", attribute, Count, text));
  }
  return numbers;
}

// "green: top=#8e4 bottom=#3b2; blue: top=#5bf bottom=#28e"
Variants ParseVariants(const std::string& text) {
  Variants variants;
  for (const std::string& entry : Split(text, ";")) {
    const std::vector<std::string> words = Split(entry, kSpaces);
    // Blank text after a last semicolon is no entry.
    if (words.empty()) continue;
    if (!words[0].ends_with(':'))
      throw std::runtime_error("data-variants: expected \"name:\" at " + words[0]);
    Placeholders& values = variants[words[0].substr(0, words[0].size() - 1)];
    for (size_t i = 1; i < words.size(); ++i) {
      // The first equals sign divides the word, so a value may contain more of them.
      const size_t equals = words[i].find('=');
      if (equals == std::string::npos)
        throw std::runtime_error("data-variants: expected key=value at " + words[i]);
      values[words[i].substr(0, equals)] = words[i].substr(equals + 1);
    }
  }
  return variants;
}

// Replaces each `open`, `close` and the text between them by what `replace` makes of that text.
template <typename Replace>
std::string ReplaceSpans(const std::string& text, std::string_view open, char close, Replace replace) {
  std::string result;
  size_t done = 0;
  // The search goes on behind the closing character, so inserted text is not searched again. In
  // "a${k}b", `start` is 1, `inside` 3, `end` 4 and `done` 5.
  for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, done)) {
    const size_t inside = start + open.size();
    const size_t end = text.find(close, inside);
    if (end == std::string::npos) throw std::runtime_error(fmt::format("{} is never closed", open));
    result.append(text, done, start - done).append(replace(text.substr(inside, end - inside)));
    done = end + 1;
  }
  return result.append(text, done);
}

std::string Base64(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    // The cast keeps bytes above 127 from turning negative and setting the upper bits.
    for (size_t k = 0; k < count; ++k) group |= static_cast<uint8_t>(bytes[i + k]) << (16 - 8 * k);
    // A group of n bytes gives n + 1 digits and is padded to four: "M" alone is 77 << 16, which
    // gives the digits 19 and 16, so "TQ==".
    for (size_t k = 0; k < 4; ++k) text += k <= count ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

}  // namespace

SvgTemplate::SvgTemplate(std::filesystem::path file, const std::filesystem::path& partsFolder)
    : _file(std::move(file)), _text(ReadFile(_file)) {
  const size_t start = _text.find("<svg");
  // If "<svg" is missing, `start` is npos and this search fails too, so one check covers both.
  const size_t end = _text.find('>', start);
  if (end == std::string::npos) throw std::runtime_error("no <svg> element");
  // The tag ends at the first ">", so no attribute value may contain one. Placeholders in it are
  // not filled in for attribute lookups.
  _rootTag = _text.substr(start, end - start);

  std::string parts;
  for (const std::string& part : Split(Attribute("data-parts").value_or(""), kSpaces)) {
    parts += ReadFile(partsFolder / (part + ".xml"));
  }
  // At the end, so that the renderer's line numbers still fit the file.
  const size_t closing = _text.rfind("</svg>");
  if (closing == std::string::npos) throw std::runtime_error("no </svg>");
  // Parts go in before Instantiate runs, so they may contain placeholders and emoji as well.
  _text.insert(closing, parts);
}

Variants SvgTemplate::ListVariants(const Palettes& palettes) const {
  Variants variants = ParseVariants(Attribute("data-variants").value_or(""));
  // Inserting keeps keys that are already set, so the file's own values win over a palette's, and
  // an earlier palette wins over a later one.
  for (const std::string& name : Split(Attribute("data-palette").value_or(""), kSpaces)) {
    if (!palettes.contains(name)) throw std::runtime_error("no palette is named " + name);
    for (const auto& [variant, values] : palettes.at(name))
      variants[variant].insert(values.begin(), values.end());
  }
  if (variants.empty()) variants[""] = {};
  return variants;
}

Sprite SvgTemplate::Instantiate(std::string name, const Placeholders& values, EmojiFont& emojiFont) const {
  Sprite sprite{.Name = std::move(name), .Source = _file};
  // A missing width or height becomes an empty text, which ParseNumbers refuses, while a missing
  // data-scale means 1.
  sprite.Size = {ParseNumbers<1>("width", Attribute("width").value_or(""))[0],
                 ParseNumbers<1>("height", Attribute("height").value_or(""))[0]};
  sprite.Scale = ParseNumbers<1>("data-scale", Attribute("data-scale").value_or("1"))[0];
  if (const auto text = Attribute("data-slice")) {
    const auto slice = ParseNumbers<4>("data-slice", *text);
    // Opposite borders may meet but not overlap: in a picture 24 wide, 10 and 14 pass, and 10 and
    // 15 throw.
    if (slice[0] + slice[2] > sprite.Size[0] || slice[1] + slice[3] > sprite.Size[1]) {
      throw std::runtime_error("data-slice is larger than the picture");
    }
    sprite.Slice = slice;
  }

  // Placeholders come before emoji, so that a value can supply the emoji, as in
  // "emoji:${picture}". Values without a placeholder are ignored.
  const std::string filled = ReplaceSpans(_text, "${", '}', [&](const std::string& key) {
    if (!values.contains(key))
      throw std::runtime_error(fmt::format("{} has no value for ${{{}}}", sprite.Name, key));
    return values.at(key);
  });
  // The quotes belong to the replaced span, so the new text brings its own.
  sprite.Svg = ReplaceSpans(filled, "\"emoji:", '"', [&](const std::string& emoji) {
    return fmt::format("\"data:image/png;base64,{}\"", Base64(emojiFont.Draw(emoji).ToPng()));
  });
  return sprite;
}

std::optional<std::string> SvgTemplate::Attribute(const std::string& name) const {
  const std::string opening = name + "=\"";
  for (size_t at = _rootTag.find(opening); at != std::string::npos; at = _rootTag.find(opening, at + 1)) {
    // Skips a match inside a longer name, such as "width" in "stroke-width". There is a character
    // before each match, since the tag starts with "<svg".
    if (kSpaces.find(_rootTag[at - 1]) == std::string_view::npos) continue;
    const size_t start = at + opening.size();
    return _rootTag.substr(start, _rootTag.find('"', start) - start);
  }
  return std::nullopt;
}

}  // namespace pluck::art
