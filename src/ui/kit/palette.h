// The game's colours and letterings.
#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/text/text_style.h"

namespace Vaskel::kit {

// A colour in which buttons, ribbons, bars and badges are baked (content/art/palettes/button.json).
struct Hue {
  std::string_view Name;
  Color Bright;
  // The outline of the art, and of letters on it.
  Color Line;

  // "ui/button" gives "ui/button_green".
  std::string Of(std::string_view sprite) const { return std::string(sprite).append("_").append(Name); }
};

// Green goes on, blue watches an ad, gold rewards, red closes or gives up.
inline constexpr Hue Green{"green", Color::Hex(0x8FEA3F), Color::Hex(0x1C6410)};
inline constexpr Hue Blue{"blue", Color::Hex(0x55BFFF), Color::Hex(0x12418F)};
inline constexpr Hue Gold{"gold", Color::Hex(0xFFDB4D), Color::Hex(0x8A4406)};
inline constexpr Hue Purple{"purple", Color::Hex(0xB283FF), Color::Hex(0x3D188C)};
inline constexpr Hue Red{"red", Color::Hex(0xFF7680), Color::Hex(0x7F122E)};
inline constexpr Hue Pink{"pink", Color::Hex(0xFF8FD0), Color::Hex(0x851659)};
inline constexpr Hue Grey{"grey", Color::Hex(0xC3C8DA), Color::Hex(0x4D516E)};

namespace Colors {

inline constexpr Color Ivory = Color::Hex(0xFFF4E0);
// Outlines, and the darkest hollows.
inline constexpr Color Night = Color::Hex(0x1D1456);
// Over the screen behind a popup.
inline constexpr Color Dim = Color::Hex(0x0B0830, 0.8f);
// For letters on ivory.
inline constexpr Color Ink = Color::Hex(0x4A2C7C);
inline constexpr Color FaintInk = Color::Hex(0x86709F);
inline constexpr Color GoodInk = Color::Hex(0x2A8A14);
inline constexpr Color BadInk = Color::Hex(0xDC2A48);
inline constexpr Color Link = Color::Hex(0x1A88FF);
// For letters and light on anything dark.
inline constexpr Color Sunshine = Color::Hex(0xFFE066);
inline constexpr Color Mist = Color::Hex(0xCFDCFF);
inline constexpr Color Alarm = Color::Hex(0xFF6474);

}  // namespace Colors

constexpr TextMaterial Outlined(Color line) {
  return {.Outline = line, .OutlineWidth = 0.075f, .Shadow = line, .ShadowDrop = 0.065f};
}

// Vary one with Sized, Colored, Aligned and Wrapped.
namespace Style {

// White with an outline: for backdrops, frames and pictures.
inline constexpr TextStyle Title{.Size = 76, .Material = Outlined(Colors::Night)};
inline constexpr TextStyle Hero = Title.Sized(120).Colored(Colors::Sunshine);
inline constexpr TextStyle Button = Title.Sized(66);
inline constexpr TextStyle Number = Title.Sized(54);
inline constexpr TextStyle Message = Title.Sized(54).Wrapped();
inline constexpr TextStyle Small = Title.Sized(40);

// Dark and plain: for ivory.
inline constexpr TextStyle Heading{.Size = 62, .Fill = Colors::Ink};
inline constexpr TextStyle Body{.Face = Typeface::Body, .Size = 52, .Fill = Colors::Ink, .Wrap = true};
inline constexpr TextStyle Entry = Heading.Sized(50).Aligned(TextAlign::Left);
inline constexpr TextStyle Note = Body.Sized(38).Colored(Colors::FaintInk);

}  // namespace Style
}  // namespace Vaskel::kit
